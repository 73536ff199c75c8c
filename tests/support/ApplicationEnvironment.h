#pragma once
// Windows, fonts, timers, painting and network requests need a Qt application object; a test
// program registers one ApplicationEnvironment, which keeps it for the whole run (offscreen
// unless QT_QPA_PLATFORM says otherwise).

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace tidepane::testing {

template <typename Application>
class ApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        if (QCoreApplication::instance() == nullptr) app_ = std::make_unique<Application>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[6] = "tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<Application> app_;
};

}  // namespace tidepane::testing
