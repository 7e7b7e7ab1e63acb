#pragma once

#include <QString>

// A Unix socket bound at path: a file that no one, root included, may read as
// a picture. False when it cannot be made.
bool makeSocketFile(const QString& path);
