#pragma once

#include <QProxyStyle>

// Qt's Fusion look with two traits of the old dialogs: compact radio buttons (the layouts give
// each 49 pixels for its circle and caption), and group boxes whose caption sits in the frame's
// top edge, so the controls' designed tops fall inside the frame. The menu bar's extension button,
// shown only when the menus do not fit, gets its icon when it is first drawn.
class DialogStyle : public QProxyStyle {
  Q_OBJECT

 public:
  DialogStyle();
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                       const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget = nullptr) const override;
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};
