/*
 * Turns picture files into upright, opaque RGB32 images, or into a translated reason why not.
 * JPEGs go straight to libjpeg, which can shrink them while decoding; those it declines at the
 * header go to Qt. PNGs are first stripped to the chunks that matter and then, like the other
 * formats, read by Qt. readFile puts checks of the file and its size before decode and a check of
 * the shape after it, and wraps each reason in a sentence with the file's name.
 */
#include "platform/PictureImport.h"

#include "platform/OrdinaryFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageIOHandler>
#include <QImageReader>
#include <QPainter>
#include <QTransform>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE
#include <optional>

#include <jerror.h>
#include <jpeglib.h>

namespace {

// Qt's name of each format we read, and the file name patterns a file dialog offers for it.
struct FormatEntry {
    // Compared directly with the names QImageReader reports, so it must match Qt's spelling
    // exactly.
    const char* qtName;
    // Separated by spaces, because fileFilter joins them into one filter as they are.
    const char* patterns;
};
// Serves both as the list of formats decoding accepts and as the source of the dialog's patterns.
// The array size must equal the number of rows, since a spare slot would hold null pointers.
constexpr std::array<FormatEntry, 6> kFormats{{
    {"jpeg", "*.jpg *.jpeg *.jpe *.jfif"},
    {"png", "*.png"},
    {"gif", "*.gif"},
    {"tiff", "*.tif *.tiff"},
    {"bmp", "*.bmp *.dib"},
    {"webp", "*.webp"},
}};

// A progressive JPEG may hold any number of scans, each a pass over the whole
// picture; real ones have about ten.
constexpr int kMaxJpegScans = 200;

// NotJpeg means that Qt should try the bytes, which includes CMYK pictures and unreadable headers.
// The other failures are final.
enum class JpegOutcome { Decoded, NotJpeg, CutShort, TooLarge, Failed };

QString tooLarge(long long width, long long height) {
    // The reasons start in lower case because readFile sets them after a colon. The limit is shown
    // in whole megapixels, rounded down.
    return QCoreApplication::translate(
               "PictureImport",
               "it is %1 × %2 pixels; zelvo opens pictures of up to %3 megapixels.")
        .arg(width)
        .arg(height)
        .arg(PictureImport::kMaxDecodedPixels / 1000000);
}

QString damaged() {
    return QCoreApplication::translate("PictureImport",
                                       "the picture in it is damaged or cut short.");
}

QString notAPicture() {
    return QCoreApplication::translate(
        "PictureImport", "it is not a picture in a format zelvo reads (JPEG, PNG, GIF, TIFF, BMP "
                         "or WebP).");
}

// ---- JPEG -------------------------------------------------------------------
// libjpeg reports fatal errors by calling error_exit, which must not return:
// we jump back to the function that called into the library. Those functions
// hold no objects with destructors, so the jump skips no cleanup.

struct JpegDecoder {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    // libjpeg calls this monitor repeatedly while it works, which gives jpegProgress its chance to
    // stop a file with too many scans.
    jpeg_progress_mgr progress;
    // Armed separately by readJpegHeader and readJpegRows, since a target is valid only while the
    // function that set it is running.
    std::jmp_buf jump;
    // Tells a file that ran out of data from other failures, even when a fatal error follows the
    // warning.
    bool cutShort;
};

JpegDecoder& decoderOf(j_common_ptr info) {
    return *reinterpret_cast<JpegDecoder*>(info); // info is the decoder's first member
}

[[noreturn]] void jpegErrorExit(j_common_ptr info) {
    // The outcome depends on who armed the jump: readJpegHeader answers NotJpeg, readJpegRows
    // answers CutShort or Failed.
    std::longjmp(decoderOf(info).jump, 1);
}

void jpegEmitMessage(j_common_ptr info, int level) {
    // Running out of data is a failure: the library would pad the picture with grey.
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF)
        decoderOf(info).cutShort = true;
}

void jpegOutputMessage(j_common_ptr) {}

void jpegProgress(j_common_ptr info) {
    // The 201st scan ends the decode. A small file could otherwise keep the library busy for a
    // very long time, each scan covering the whole picture.
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxJpegScans)
        jpegErrorExit(info);
}

int jpegDenominator(long long shorterSide, int leastSide) {
    // Takes the strongest reduction that still leaves the shorter side long enough. For a side of
    // 3000 and a least side of 600, 3000 / 8 = 375 is too small and 3000 / 4 = 750 is enough, so
    // the answer is 4.
    for (int denominator : {8, 4, 2})
        if (shorterSide / denominator >= leastSide)
            return denominator;
    return 1;
}

JpegOutcome readJpegHeader(JpegDecoder& decoder, const QByteArray& bytes, int leastSide,
                           int denominator) {
    // A header libjpeg cannot read is not yet an error for the user, because decode then lets Qt
    // judge the bytes.
    if (setjmp(decoder.jump))
        return JpegOutcome::NotJpeg;
    jpeg_decompress_struct& info = decoder.info;
    // The library keeps a pointer to these bytes, so they must outlive the decoder.
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
        return JpegOutcome::NotJpeg;
    // Printers' colours (CMYK) are not turned into RGB here: Qt's reader does that.
    if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK)
        return JpegOutcome::NotJpeg;
    // The scale and colour settings must come after the header, which sets defaults, and before
    // the output size is calculated from them.
    info.scale_num = 1;
    info.scale_denom =
        unsigned(denominator > 0
                     ? denominator
                     : jpegDenominator(std::min(info.image_width, info.image_height), leastSide));
    info.out_color_space = JCS_EXT_BGRX; // straight into RGB32 rows, the filler 0xFF
    if (info.scale_denom > 1) {
        // The picture is shrunk again to the board: the finer colour
        // upsampling and the slower exact transform would show nowhere.
        info.do_fancy_upsampling = FALSE;
        info.dct_method = JDCT_IFAST;
    }
    // Gives the output size without starting to decode, so the limit is tested before the image is
    // allocated. It applies to the reduced size: 16000 × 12000 at an eighth counts as 2000 × 1500.
    jpeg_calc_output_dimensions(&info);
    if (qint64(info.output_width) * info.output_height > PictureImport::kMaxDecodedPixels)
        return JpegOutcome::TooLarge;
    return JpegOutcome::Decoded;
}

JpegOutcome readJpegRows(JpegDecoder& decoder, QImage& image) {
    if (setjmp(decoder.jump))
        return decoder.cutShort ? JpegOutcome::CutShort : JpegOutcome::Failed;
    jpeg_decompress_struct& info = decoder.info;
    // For a progressive file this call reads all the scans, so most of the work, and the scan
    // limit, may fall here.
    jpeg_start_decompress(&info);
    // The rows below are written straight into the image, so its size and four bytes per pixel
    // must match what the library will deliver.
    if (int(info.output_width) != image.width() || int(info.output_height) != image.height() ||
        info.output_components != 4)
        return JpegOutcome::Failed;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(int(info.output_scanline));
        if (jpeg_read_scanlines(&info, &row, 1) != 1)
            return JpegOutcome::CutShort;
    }
    // Finishing can still meet the end of the data, hence the check of cutShort after it.
    jpeg_finish_decompress(&info);
    return decoder.cutShort ? JpegOutcome::CutShort : JpegOutcome::Decoded;
}

JpegOutcome decodeJpegInto(const QByteArray& bytes, int leastSide, int denominator, QImage& image) {
    JpegDecoder decoder{};
    decoder.info.err = jpeg_std_error(&decoder.errors);
    decoder.errors.error_exit = jpegErrorExit;
    decoder.errors.emit_message = jpegEmitMessage;
    decoder.errors.output_message = jpegOutputMessage;
    decoder.progress.progress_monitor = jpegProgress;
    jpeg_create_decompress(&decoder.info);
    // The monitor and the memory limit can only be set after jpeg_create_decompress, which clears
    // the structure and creates its memory manager.
    decoder.info.progress = &decoder.progress;
    // Limits the library's working memory, which counts most for progressive files, where the
    // coefficients of the whole picture are held at once.
    decoder.info.mem->max_memory_to_use = PictureImport::kJpegWorkingBytes;

    JpegOutcome outcome = readJpegHeader(decoder, bytes, leastSide, denominator);
    if (outcome == JpegOutcome::Decoded) {
        image = QImage(int(decoder.info.output_width), int(decoder.info.output_height),
                       QImage::Format_RGB32);
        // An image that could not be allocated is reported as too large.
        outcome = image.isNull() ? JpegOutcome::TooLarge : readJpegRows(decoder, image);
    }
    // Jumps end inside the two helpers, so this line is reached on each outcome and frees the
    // library's memory.
    jpeg_destroy_decompress(&decoder.info);
    // Rows may already have been written, so a failed decode drops them: the caller gets a
    // complete image or a null one.
    if (outcome != JpegOutcome::Decoded)
        image = QImage();
    return outcome;
}

// ---- PNG --------------------------------------------------------------------
// libpng reads every chunk before the first row and, under Qt, allocates
// whatever a chunk's length claims, and inflates compressed text and colour
// profiles to any size. So the decoder sees only the chunks that make the
// pixels, each wholly inside the file: memory then follows the file's size.

constexpr QByteArrayView kPngSignature("\x89PNG\r\n\x1a\n", 8);
// Four bytes each, so a chunk without data, such as IEND, is exactly 12 bytes long.
constexpr qsizetype kPngChunkFrame = 12; // length, type, and the CRC after the data
// Small ancillary chunks that bear on the pixels or their orientation.
constexpr std::array<const char*, 7> kKeptAncillary{"tRNS", "gAMA", "cHRM", "sRGB",
                                                    "sBIT", "pHYs", "eXIf"};
constexpr quint32 kMaxAncillaryBytes = 64 << 10;

bool isPng(const QByteArray& bytes) {
    return bytes.startsWith(kPngSignature);
}

bool keepsChunk(QByteArrayView type, quint32 length) {
    // In PNG an upper-case first letter marks a chunk a decoder must understand, such as IHDR or
    // IDAT. Those are kept at any length; others need a listed type and at most 65536 bytes.
    const bool critical = type[0] >= 'A' && type[0] <= 'Z';
    return critical || (length <= kMaxAncillaryBytes &&
                        std::any_of(kKeptAncillary.begin(), kKeptAncillary.end(),
                                    [&](const char* kept) { return type == kept; }));
}

// The PNG with the chunks the decoder needs; nothing when a chunk claims more
// than the file holds.
std::optional<QByteArray> pngEssentials(const QByteArray& bytes) {
    // Expects bytes that already passed isPng, since the signature is skipped without another
    // look.
    QByteArray kept = kPngSignature.toByteArray();
    qsizetype at = kPngSignature.size();
    while (at < bytes.size()) {
        // A few stray bytes instead of a full frame mean damage. A file that ends exactly after a
        // chunk but lacks IEND passes, and the decoder decides about it.
        if (bytes.size() - at < kPngChunkFrame)
            return std::nullopt;
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + at);
        // Safe from wrapping because the test above leaves at least 12 bytes. With 100 bytes left,
        // a length of 88 fits and 89 is refused.
        if (length > quint64(bytes.size() - at - kPngChunkFrame))
            return std::nullopt;
        const QByteArrayView type(bytes.constData() + at + 4, 4);
        const qsizetype whole = kPngChunkFrame + qsizetype(length);
        // Chunks are copied whole with their checksum, so the kept ones need no recalculation.
        if (keepsChunk(type, length))
            kept.append(bytes.constData() + at, whole);
        at += whole;
        // Whatever follows IEND is left out of the copy.
        if (type == "IEND")
            break;
    }
    return kept;
}

// ---- Qt's readers -----------------------------------------------------------

bool isAccepted(const QByteArray& format) {
    // Qt may have plugins for further formats; only those in the table pass. An unrecognised file
    // has an empty format name, which matches none.
    return std::any_of(kFormats.begin(), kFormats.end(),
                       [&](const FormatEntry& entry) { return format == entry.qtName; });
}

// The picture as it is meant to be seen (a camera's orientation tag applied).
QImage upright(QImage image, QImageIOHandler::Transformations turn) {
    // The mirroring has to come before the quarter turn, as Qt defines these flags. A turn by 270
    // degrees has all three set: both mirrorings make 180 degrees, and the rotation adds 90.
    if (turn & (QImageIOHandler::TransformationMirror | QImageIOHandler::TransformationFlip))
        image = image.mirrored(turn & QImageIOHandler::TransformationMirror,
                               turn & QImageIOHandler::TransformationFlip);
    if (turn & QImageIOHandler::TransformationRotate90)
        image = image.transformed(QTransform().rotate(90));
    return image;
}

// Transparent parts are shown over white, as a viewer shows them.
QImage opaque(const QImage& image) {
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    QImage result(image.size(), QImage::Format_RGB32);
    // Out of memory: the null image goes back to the caller, since it cannot be painted on.
    if (result.isNull())
        return result;
    result.fill(Qt::white);
    QPainter painter(&result);
    painter.drawImage(0, 0, image);
    return result;
}

ImportedPicture readWithQt(QImageReader& reader) {
    const QSize size = reader.size();
    // Refuses by the size in the header before any pixels are decoded. A format that cannot tell
    // its size passes here and is held only by Qt's allocation limit.
    if (size.isValid() && qint64(size.width()) * size.height() > PictureImport::kMaxDecodedPixels)
        return {{}, tooLarge(size.width(), size.height())};
    if (reader.format() == "gif" && reader.imageCount() == 0)
        return {{}, QCoreApplication::translate("PictureImport", "the file holds no picture.")};
    // Makes Qt apply the orientation tag itself, which decode does through upright for JPEGs read
    // by libjpeg.
    reader.setAutoTransform(true);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return {{}, damaged()};
    QImage result = opaque(image);
    // A null result here means that the memory for the second, opaque image was not available.
    if (result.isNull())
        return {{}, tooLarge(image.width(), image.height())};
    return {result, {}};
}

ImportedPicture decodeWithQt(const QByteArray& bytes) {
    // This setting is shared by all image readers in the process, not just the one below.
    QImageReader::setAllocationLimit(PictureImport::kAllocationLimitMegabytes);
    // Declared before the reader, which keeps a pointer to it, so that it is destroyed later.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The bytes decide the format, so a file with the wrong extension still opens.
    reader.setDecideFormatFromContent(true);
    if (!isAccepted(reader.format()))
        return {{}, notAPicture()};
    return readWithQt(reader);
}

QImageIOHandler::Transformations jpegTurn(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Used only for the orientation tag, which libjpeg does not apply; the pixels are not decoded
    // a second time.
    QImageReader reader(&buffer, "jpeg");
    return reader.transformation();
}

bool looksLikeJpeg(const QByteArray& bytes) {
    // The start-of-image marker FF D8 and the first byte of the next marker. The size is tested
    // first so that short input is not indexed past its end.
    return bytes.size() >= 3 && uchar(bytes[0]) == 0xFF && uchar(bytes[1]) == 0xD8 &&
           uchar(bytes[2]) == 0xFF;
}

} // namespace

QImage PictureImport::decodeJpeg(const QByteArray& bytes, int leastSide, int denominator) {
    QImage image;
    // The outcome is dropped, so callers see only a null image on failure. CMYK pictures also give
    // null here, and the orientation tag is not applied; decode handles both.
    decodeJpegInto(bytes, leastSide, denominator, image);
    return image;
}

// leastSide affects only JPEGs that libjpeg decodes; other pictures come back at full size.
ImportedPicture PictureImport::decode(const QByteArray& bytes, int leastSide) {
    if (bytes.isEmpty())
        return {{}, QCoreApplication::translate("PictureImport", "the file is empty.")};
    if (isPng(bytes)) {
        const std::optional<QByteArray> essentials = pngEssentials(bytes);
        return essentials ? decodeWithQt(*essentials) : ImportedPicture{{}, damaged()};
    }
    if (!looksLikeJpeg(bytes))
        return decodeWithQt(bytes);
    QImage image;
    switch (decodeJpegInto(bytes, leastSide, 0, image)) {
    case JpegOutcome::Decoded:
        // Turning comes after the reduction, so it handles fewer pixels. A quarter turn swaps the
        // sides but leaves the shorter one as long as leastSide asked for.
        return {upright(image, jpegTurn(bytes)), {}};
    case JpegOutcome::CutShort:
        return {{}, damaged()};
    case JpegOutcome::TooLarge:
        return {{},
                QCoreApplication::translate(
                    "PictureImport", "it is too large: zelvo opens pictures of up to %1 megapixels "
                                     "at an eighth of their size.")
                    .arg(kMaxDecodedPixels / 1000000)};
    case JpegOutcome::Failed:
        return {{}, damaged()};
    case JpegOutcome::NotJpeg:
        break;
    }
    return decodeWithQt(bytes);
}

ImportedPicture PictureImport::readFile(const QString& path, int leastSide) {
    const QFileInfo info(path);
    // A path ending in a slash has no file name, so the message then shows the whole path.
    const QString name = info.fileName().isEmpty() ? path : info.fileName();
    const auto refuse = [&name](const QString& why) {
        //: %1 is the file's name, %2 why it cannot be used (one of the reasons below).
        const QString text =
            QCoreApplication::translate("PictureImport", "zelvo cannot use “%1”: %2");
        // Both values go in with one call, so a file name that itself contains %2 is not filled in
        // by mistake.
        return ImportedPicture{{}, text.arg(name, why)};
    };
    const QString notOrdinary = QCoreApplication::translate(
        "PictureImport", "it is not an ordinary file but a pipe, a socket or a device.");
    // These checks by path give precise reasons, but the path may change before it is opened, so
    // OrdinaryFile::open examines the opened file again.
    if (!info.exists())
        return refuse(QCoreApplication::translate("PictureImport", "the file is not there."));
    if (info.isDir())
        return refuse(
            QCoreApplication::translate("PictureImport", "it is a folder, not a picture."));
    if (!info.isFile())
        return refuse(notOrdinary);
    QFile file;
    qint64 size = 0;
    switch (OrdinaryFile::open(path, file, size)) {
    case OrdinaryFile::Opened::NotReadable:
        return refuse(QCoreApplication::translate("PictureImport", "zelvo may not read the file."));
    case OrdinaryFile::Opened::NotOrdinary:
        return refuse(notOrdinary);
    case OrdinaryFile::Opened::Yes:
        break;
    }
    // The shift by 20 turns bytes into units of 1,048,576, rounded down.
    if (size > kMaxFileBytes)
        return refuse(
            QCoreApplication::translate(
                "PictureImport", "the file is %1 MB; zelvo opens picture files of up to %2 MB.")
                .arg(size >> 20)
                .arg(kMaxFileBytes >> 20));
    // One byte more than allowed is enough to notice a file that is too large, without reading the
    // rest of it.
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    if (bytes.size() > kMaxFileBytes) // it grew while we looked
        return refuse(QCoreApplication::translate("PictureImport", "the file is larger than %1 MB.")
                          .arg(kMaxFileBytes >> 20));
    ImportedPicture picture = decode(bytes, leastSide);
    if (!picture.ok())
        return refuse(picture.problem);
    // decode does not judge the shape, so code that calls it directly has to ask shapeProblem
    // itself.
    if (const QString problem = shapeProblem(picture.image.size()); !problem.isEmpty())
        return refuse(problem);
    return picture;
}

QString PictureImport::shapeProblem(QSize size) {
    const int shorter = std::min(size.width(), size.height());
    const int longer = std::max(size.width(), size.height());
    // An empty result means the size is acceptable. An empty picture fails this first test.
    if (shorter < kLeastPictureSide)
        return QCoreApplication::translate(
                   "PictureImport",
                   "it is %1 × %2 pixels; a board needs a picture at least %3 pixels "
                   "on each side.")
            .arg(size.width())
            .arg(size.height())
            .arg(kLeastPictureSide);
    // Multiplying in 64 bits avoids both overflow and the rounding of a division; a picture
    // exactly at the limit passes.
    if (longer > qint64(kMostAspect) * shorter)
        return QCoreApplication::translate(
                   "PictureImport",
                   "it is %1 × %2 pixels, too long and thin for a board: zelvo takes "
                   "pictures with the long side at most %3 times the short one.")
            .arg(size.width())
            .arg(size.height())
            .arg(kMostAspect);
    return {};
}

QImage PictureImport::cut(const QImage& picture, const QRect& square, int side) {
    // Only the part inside the picture is used, and it is then stretched to the full side. A 100 ×
    // 100 square starting at x = -20 becomes 80 × 100 first, so a square must lie inside to keep
    // its proportions.
    const QRect within = square.intersected(picture.rect());
    if (within.isEmpty() || side <= 0)
        return {};
    return picture.copy(within)
        .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

QList<QByteArray> PictureImport::formats() {
    const QList<QByteArray> installed = QImageReader::supportedImageFormats();
    QList<QByteArray> result;
    // JPEG is listed even without a Qt plugin for it, because libjpeg reads it here. The order is
    // that of the table.
    for (const FormatEntry& entry : kFormats)
        if (installed.contains(entry.qtName) || QByteArray(entry.qtName) == "jpeg")
            result.push_back(entry.qtName);
    return result;
}

QString PictureImport::fileFilter() {
    QStringList patterns;
    // Formats missing from this Qt installation add no patterns, so the dialog does not offer
    // files that could not be read.
    for (const QByteArray& format : formats())
        for (const FormatEntry& entry : kFormats)
            if (format == entry.qtName)
                patterns << QString::fromLatin1(entry.patterns);
    //: The file dialog's filters: keep ";;" and the patterns in brackets.
    return QCoreApplication::translate("PictureImport", "Pictures (%1);;All files (*)")
        .arg(patterns.join(QLatin1Char(' ')));
}
