/*
 * Joins big-endian length, type, data and a CRC taken over type and data only, so a false length
 * leaves the CRC right.
 */
#include "support/PngChunk.h"

namespace {
quint32 crc32(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFFu;
    for (char byte : bytes) {
        crc ^= quint8(byte);
        // The subtraction gives an all-ones mask when the low bit is set, else zero.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}
} // namespace

QByteArray bigEndian(quint32 value) {
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    return QByteArray(bytes, 4);
}

QByteArray pngChunk(const char* type, const QByteArray& data, qint64 claimed) {
    const QByteArray typed = QByteArray(type) + data;
    const quint32 length = claimed < 0 ? quint32(data.size()) : quint32(claimed);
    return bigEndian(length) + typed + bigEndian(crc32(typed));
}
