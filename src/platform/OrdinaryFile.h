#pragma once
// Opens a file for reading when it is an ordinary file, without waiting: a
// pipe put in the file's place would make a plain open wait for a writer.
#include <QString>

class QFile;

class OrdinaryFile {
  public:
    enum class Opened { Yes, NotReadable, NotOrdinary };
    // On Yes, file is open for reading and size is its size in bytes.
    static Opened open(const QString& path, QFile& file, qint64& size);
};
