#pragma once

#include <QByteArray>
#include <QtGlobal>

// Hand-made PNG pieces for hostile-file tests.
QByteArray bigEndian(quint32 value);
// A chunk with a right CRC whose length field says claimed (the data's size
// when negative), so that a chunk may claim more than it holds.
QByteArray pngChunk(const char* type, const QByteArray& data, qint64 claimed = -1);
