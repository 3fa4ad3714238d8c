/*
 * Exercises the on-disk bundle cache through its static interface: storing, listing, cleaning
 * against the catalogs, clearing, and refusing unsuitable names. The state is shared by the whole
 * process, so each test resets it on teardown.
 */
#include "platform/Assets/BundleCache.h"

#include <gtest/gtest.h>

#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/LogCapture.h"

namespace {

using Names = std::vector<std::string>;

class BundleCacheTest : public engine::testing::EngineTest {
protected:
    void TearDown() override {
        engine::BundleCache::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(BundleCacheTest, CleaningKeepsWhatTheCatalogsReferToAndClearingDeletesEverything) {
    for (const char* name : {"songs", "dancers", "old_ui"})
        ASSERT_TRUE(engine::BundleCache::Store(name, "bytes"));
    // The listing is sorted by name, not by the order of storing.
    EXPECT_EQ(engine::BundleCache::CachedBundles(), (Names{"dancers", "old_ui", "songs"}));
    // A catalog name that was not stored is harmless: cleaning removes only old_ui and counts 1.
    engine::BundleCache::SetCatalogBundles({"songs", "dancers", "not_downloaded"});
    EXPECT_EQ(engine::BundleCache::CleanBundleCache(), 1);
    EXPECT_EQ(engine::BundleCache::CachedBundles(), (Names{"dancers", "songs"}));
    EXPECT_TRUE(engine::BundleCache::ClearCache());
    EXPECT_TRUE(engine::BundleCache::CachedBundles().empty());
    EXPECT_FALSE(engine::BundleCache::IsCached("songs"));
    // Clearing an empty cache is not a failure.
    EXPECT_TRUE(engine::BundleCache::ClearCache());
}

TEST_F(BundleCacheTest, NamesThatLeaveTheCacheFolderAreRefused) {
    engine::testing::LogCapture capture;
    for (const char* name : {"", ".", "..", "../p.dat", "a/b", "a\\b"}) {
        EXPECT_FALSE(engine::BundleCache::Store(name, "x")) << name;
        EXPECT_FALSE(engine::BundleCache::IsCached(name)) << name;
    }
    // Six names with two calls each give six errors in total, so the two calls for one name do not
    // both log.
    EXPECT_EQ(capture.Count(engine::LogType::Error), 6);
    EXPECT_TRUE(engine::BundleCache::CachedBundles().empty());
}

}  // namespace
