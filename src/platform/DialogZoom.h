#pragma once
// Dialogs and message boxes shown over an enlarged window (one that sets its
// "windowZoom" property) are shown at the same zoom, drawn anew at that size
// rather than stretched: their fonts, the style's measures, a dialog laid out
// by hand (controls as its direct children) and its size and its place over
// the window all grow by the zoom. One filter on the application does it for
// every dialog when it is first shown, so a dialog needs nothing of its own.
// A box with no owner is placed over the zoomed window that is showing, and
// told that window is its parent (Wayland places such boxes over it).
#include <QObject>
#include <vector>

class QFont;
class QHeaderView;
class QMessageBox;
class QPoint;
class QRect;
class QSize;
class QWidget;

class DialogZoom : public QObject {
    Q_OBJECT
  public:
    // Installs the filter and the style on the running application, once.
    static void install();
    // The zoom of the dialog a widget belongs to (its popups too); 1 elsewhere.
    static int zoomOf(const QWidget* widget);
    static QFont enlarged(const QFont& font, int zoom);
    // Where a dialog that its own code placed at `at` goes at the zoom: as far
    // from the window's centre, times the zoom, then onto the screen's area as
    // far as it fits there.
    static QPoint placed(QPoint at, QSize zoomedSize, QPoint windowCentre, int zoom,
                         const QRect& area);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    using QObject::QObject;
    static QWidget* windowUnder(const QWidget& dialog);
    static void apply(QWidget& dialog, const QWidget& window, int zoom);
    static void enlargeFonts(QWidget& dialog, int zoom);
    static void enlargeGeometry(QWidget& dialog, const QWidget& window, int zoom);
    static void enlargeIcon(QMessageBox& box, int zoom);
    struct HeaderSizes {
        QHeaderView* header;
        std::vector<int> sections;
        int defaultSize; // 0: the style's
    };
    static std::vector<HeaderSizes> headerSizes(const QWidget& dialog);
    static void enlargeHeaders(const std::vector<HeaderSizes>& headers, int zoom);
};
