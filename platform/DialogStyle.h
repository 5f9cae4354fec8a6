#pragma once

#include <QProxyStyle>

// Qt's Fusion look with traits of the old dialogs: compact radio buttons (the layouts give each
// 49 pixels for its circle and caption), group boxes whose caption sits in the frame's top edge,
// so the controls' designed tops fall inside the frame, and the focus mark drawn whenever a
// control has the focus, not only once a key has moved it. Radio circles keep their contrast
// under a dark palette. The menu bar's extension button, shown only when the menus do not fit,
// gets its icon when it is first drawn.
class DialogStyle : public QProxyStyle {
  Q_OBJECT

 public:
  DialogStyle();
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                       const QWidget* widget = nullptr) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget = nullptr) const override;
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};
