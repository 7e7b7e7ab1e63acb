#pragma once
// The application's style, with every measure (indicators, frames, margins,
// icon sizes) multiplied by the zoom of the dialog a widget stands in, so that
// a zoomed dialog is drawn at its size and not stretched.
#include <QProxyStyle>

class DialogZoomStyle : public QProxyStyle {
    Q_OBJECT
  public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};
