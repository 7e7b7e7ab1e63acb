#pragma once
// Little-endian fields appended to a byte array, as the bitmap, icon and
// sound headers are laid out.
#include <QByteArray>
#include <cstdint>

class ByteSink {
  public:
    void u8(uint8_t v) { data_.append(char(v)); }
    void u16(uint16_t v) {
        u8(uint8_t(v));
        u8(uint8_t(v >> 8));
    }
    void u32(uint32_t v) {
        u16(uint16_t(v));
        u16(uint16_t(v >> 16));
    }
    void i16(int16_t v) { u16(uint16_t(v)); }
    void i32(int32_t v) { u32(uint32_t(v)); }
    void tag(const char (&fourCC)[5]) { data_.append(fourCC, 4); }
    void bytes(const QByteArray& b) { data_.append(b); }
    const QByteArray& data() const { return data_; }
    qsizetype size() const { return data_.size(); }

  private:
    QByteArray data_;
};
