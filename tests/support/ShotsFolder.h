#pragma once

#include <QString>

// build-*/shots: the folder of the build tree where tests leave their screenshots
// for a person to look at.
QString shotsFolder();
