// The floor of our stack for the start-up benchmark: a Qt Widgets program
// that shows one fixed 537 x 474 window painting one 640 x 480 image, and
// nothing else. With ZELVO_FIRST_PAINT_LOG set it writes the monotonic time
// of its first paint there, as the game does.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace {

class BareWindow : public QWidget {
  public:
    BareWindow() : image_(640, 480, QImage::Format_RGB32) {
        for (int y = 0; y < image_.height(); ++y) {
            auto* row = reinterpret_cast<quint32*>(image_.scanLine(y));
            for (int x = 0; x < image_.width(); ++x)
                row[x] = 0xFF000000u | quint32(x * 255 / 640) << 16 | quint32(y * 255 / 480) << 8;
        }
        setWindowTitle(QStringLiteral("bare window"));
        setFixedSize(537, 474);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, image_);
        if (!logged_) {
            logged_ = true;
            logFirstPaint();
        }
    }

  private:
    static void logFirstPaint() {
        const QByteArray path = qgetenv("ZELVO_FIRST_PAINT_LOG");
        if (path.isEmpty())
            return;
        if (FILE* out = std::fopen(path.constData(), "w")) {
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::fprintf(out, "%lld\n",
                         static_cast<long long>(
                             std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            std::fclose(out);
        }
    }

    QImage image_;
    bool logged_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    BareWindow window;
    window.show();
    return QApplication::exec();
}
