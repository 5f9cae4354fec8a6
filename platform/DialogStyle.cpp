#include "DialogStyle.h"

#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

#include "LazyIcon.h"

DialogStyle::DialogStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int DialogStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
  switch (metric) {
    case PM_RadioButtonLabelSpacing:
      return 3;
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
      return 12;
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
  const QRect label(box->rect.left() + kCaptionIndent, box->rect.top(),
                    metrics.horizontalAdvance(box->text) + 2 * kCaptionPadding, metrics.height());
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
  drawItemText(painter, label.adjusted(kCaptionPadding, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
               box->palette, box->state & State_Enabled, box->text, QPalette::WindowText);
  painter->restore();
}

QIcon DialogStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                const QWidget* widget) const {
  // Every menu bar makes this icon, from an image file, and almost none ever shows it.
  if (icon != SP_ToolBarHorizontalExtensionButton || option)
    return QProxyStyle::standardIcon(icon, option, widget);
  return LazyIcon([base = QPointer<QStyle>(baseStyle())] {
    return base ? base->standardIcon(SP_ToolBarHorizontalExtensionButton) : QIcon();
  });
}
