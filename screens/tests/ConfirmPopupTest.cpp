/*
 * Checks a fresh ConfirmPopup::Data: both button labels are filled in, and neither button has an
 * action to run.
 */
#include "screens/UI/Popups/ConfirmPopup.h"

#include <gtest/gtest.h>

namespace {

TEST(ConfirmPopupDataTest, ButtonTextsDefaultToConfirmAndCancelWithoutCallbacks) {
    const Screens::ConfirmPopup::Data data;
    EXPECT_EQ(data.ConfirmButtonText, "Confirm");
    EXPECT_EQ(data.CancelButtonText, "Cancel");
    EXPECT_FALSE(data.OnConfirm);
    EXPECT_FALSE(data.OnCancel);
}

}  // namespace
