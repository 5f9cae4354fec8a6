#pragma once

#include <QProxyStyle>

// Qt's Fusion look with the compact radio buttons of the old dialogs: the layouts give each
// radio button 49 pixels for its circle and caption.
class DialogStyle : public QProxyStyle {
 public:
  DialogStyle();
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
};
