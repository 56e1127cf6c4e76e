#pragma once

#include "ScriptedDialogs.h"

#include <QString>

namespace testsupport {

// A file or folder below tests/fixtures.
QString fixture(const QString& relativePath);

// Closes and deletes every top-level window a test left behind.
void closeAllWindows();

}  // namespace testsupport
