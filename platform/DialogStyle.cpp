// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "DialogStyle.h"

#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStyleOptionGroupBox>
#include <algorithm>

#include "LazyIcon.h"
#include "StartupTuning.h"
#include "TForm.h"

DialogStyle::DialogStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

namespace {

// The sizes of this look are designed, like the layouts, for the design density; a form whose
// layout was scaled scales them alike. Qt's own scaling, when on, scales them all by itself.
int Scaled(int designed, const QWidget* widget) {
  const auto* form = widget ? qobject_cast<const TForm*>(widget->window()) : nullptr;
  return form ? qRound(designed * form->ScaleRatio()) : designed;
}

}  // namespace

int DialogStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
  switch (metric) {
    case PM_RadioButtonLabelSpacing:
      return Scaled(3, widget);
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
      return Scaled(12, widget);
    default:
      return QProxyStyle::pixelMetric(metric, option, widget);
  }
}

namespace {
constexpr int kCaptionIndent = 6;
constexpr int kCaptionPadding = 2;
}  // namespace

QRect DialogStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                  SubControl sub, const QWidget* widget) const {
  const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control != CC_GroupBox || !box)
    return QProxyStyle::subControlRect(control, option, sub, widget);
  const QFontMetrics& metrics = box->fontMetrics;
  const int padding = Scaled(kCaptionPadding, widget);
  const QRect label(box->rect.left() + Scaled(kCaptionIndent, widget), box->rect.top(),
                    metrics.horizontalAdvance(box->text) + 2 * padding, metrics.height());
  switch (sub) {
    case SC_GroupBoxLabel:
      return label;
    case SC_GroupBoxFrame:
      return box->rect.adjusted(0, label.height() / 2, 0, 0);
    case SC_GroupBoxContents:
      return box->rect.adjusted(1, label.height(), -1, -1);
    default:
      return QProxyStyle::subControlRect(control, option, sub, widget);
  }
}

void DialogStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const {
  const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control != CC_GroupBox || !box) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  // An etched frame, then the caption on a cleared strip of its top edge.
  const QRect frame = subControlRect(control, box, SC_GroupBoxFrame, widget);
  const QRect label = subControlRect(control, box, SC_GroupBoxLabel, widget);
  painter->save();
  painter->setPen(box->palette.color(QPalette::Light));
  painter->drawRect(frame.adjusted(1, 1, -1, -1));
  painter->setPen(box->palette.color(QPalette::Mid));
  painter->drawRect(frame.adjusted(0, 0, -2, -2));
  painter->fillRect(label, box->palette.window());
  drawItemText(painter, label.adjusted(Scaled(kCaptionPadding, widget), 0, 0, 0),
               Qt::AlignLeft | Qt::AlignVCenter, box->palette, box->state & State_Enabled,
               box->text, QPalette::WindowText);
  painter->restore();
}

QIcon DialogStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                const QWidget* widget) const {
  // Every menu bar makes this icon, from an image file, and almost none ever shows it.
  if (icon != SP_ToolBarHorizontalExtensionButton || option || !StartupTuning::On())
    return QProxyStyle::standardIcon(icon, option, widget);
  return LazyIcon([base = QPointer<QStyle>(baseStyle())] {
    return base ? base->standardIcon(SP_ToolBarHorizontalExtensionButton) : QIcon();
  });
}

namespace {

QColor Mix(const QColor& a, const QColor& b, double share) {
  return QColor::fromRgbF(float(a.redF() * share + b.redF() * (1 - share)),
                          float(a.greenF() * share + b.greenF() * (1 - share)),
                          float(a.blueF() * share + b.blueF() * (1 - share)));
}

// A circle whose edge stands out from the background and from its own inside, light palette or
// dark.
void DrawRadioCircle(const QStyleOption& option, QPainter& painter) {
  const QPalette& palette = option.palette;
  const bool enabled = option.state & QStyle::State_Enabled;
  // The edge grows with a scaled circle, one pixel at the designed 12.
  const double edge = std::max(1.0, option.rect.width() / 12.0);
  const QRectF circle = QRectF(option.rect).adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(Mix(palette.color(QPalette::WindowText), palette.color(QPalette::Window),
                          enabled ? 0.6 : 0.35),
                      edge));
  painter.setBrush(palette.color(
      enabled && !(option.state & QStyle::State_Sunken) ? QPalette::Base : QPalette::Window));
  painter.drawEllipse(circle);
  if (option.state & QStyle::State_On) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette.color(QPalette::Text));
    const double dot = circle.width() / 4.5;
    painter.drawEllipse(circle.center(), dot, dot);
  }
  painter.restore();
}

}  // namespace

void DialogStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
  // Fusion marks the focus only after a key has moved it; a keyboard user must see it always.
  const auto drawMarked = [&](auto marked) {
    marked.state |= State_KeyboardFocusChange;
    QProxyStyle::drawPrimitive(element, &marked, painter, widget);
  };
  if (const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
      focus && element == PE_FrameFocusRect) {
    drawMarked(*focus);
    return;
  }
  if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
      button && element == PE_PanelButtonCommand && (button->state & State_HasFocus)) {
    drawMarked(*button);
    return;
  }
  if (element == PE_IndicatorRadioButton && option) {
    DrawRadioCircle(*option, *painter);
    return;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}
