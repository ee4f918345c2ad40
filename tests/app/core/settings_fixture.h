#pragma once

#include "app/core/appsettings.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Sends the program's INI settings to a temporary folder for the life of the test.
class TempSettings : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
        settings_ = core::OpenAppSettings();
    }

    QSettings& settings() { return *settings_; }
    // What a fresh reader finds in the store.
    QVariant Stored(const QString& key) { return core::OpenAppSettings()->value(key); }
    QString Dir() const { return dir_.path(); }

  private:
    QTemporaryDir dir_;
    std::unique_ptr<QSettings> settings_;
};
