#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace app::testing {

// A fresh folder per test, named after the process and the test so parallel runs never share one.
class ScratchFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        _folder = std::filesystem::temp_directory_path() /
                  ("host-test-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }

    // Writes a file into the folder and gives its path.
    std::string Write(const std::string& name, const std::string& text) const {
        const std::filesystem::path path = _folder / name;
        std::ofstream(path) << text;
        return path.string();
    }

    std::filesystem::path _folder;
};

}  // namespace app::testing
