#include "TForm.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QMenuBar>
#include <QWindow>

#include "Ansi.h"
#include "TApplication.h"
#include "TLabel.h"

namespace {
// Integer scaling rounded to nearest, as the layouts' designer did it.
int Scale(int value, int numerator, int denominator) {
  return (value * numerator + denominator / 2) / denominator;
}
}  // namespace

TForm::TForm(const char* name, const ShortString& caption, FontSpec font) {
  setObjectName(name);
  setWindowTitle(AnsiToQString(caption.str()));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  setCentralWidget(client);
  setFont(Fonts::Make(font, Fonts::ScreenPixelsPerInch()));
}

void TForm::SetDesignedPosition(int left, int top) {
  designedPosition_ = QPoint(left, top);
  move(designedPosition_);
}

void TForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (placed_ || !windowHandle()) return;
  // Before the window manager has framed the window, move() places its inside there.
  windowHandle()->setFramePosition(designedPosition_);
  placed_ = true;
}

int TForm::MeasuredTextHeight() const { return QFontMetrics(font()).height(); }

double TForm::ScaleRatio() const { return double(MeasuredTextHeight()) / Fonts::kDesignTextHeight; }

void TForm::ScaleControls(QWidget* parent, int measured) {
  const int design = Fonts::kDesignTextHeight;
  for (QObject* child : parent->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget || widget->isWindow()) continue;
    const QRect r = widget->geometry();
    widget->setGeometry(Scale(r.x(), measured, design), Scale(r.y(), measured, design),
                        Scale(r.width(), measured, design), Scale(r.height(), measured, design));
    if (widget->testAttribute(Qt::WA_SetFont)) {
      QFont f = widget->font();
      f.setPixelSize(Scale(f.pixelSize(), measured, design));
      widget->setFont(f);
    }
    ScaleControls(widget, measured);
    // A label fits its text in the scaled font, not a scaled size of its old text.
    if (auto* label = qobject_cast<TLabel*>(widget)) label->adjustSize();
  }
}

void TForm::FinishLayout(int clientWidth, int clientHeight) {
  const int measured = MeasuredTextHeight();
  if (measured != Fonts::kDesignTextHeight) {
    ScaleControls(Client(), measured);
    clientWidth = Scale(clientWidth, measured, Fonts::kDesignTextHeight);
    clientHeight = Scale(clientHeight, measured, Fonts::kDesignTextHeight);
  }
  Client()->setFixedSize(clientWidth, clientHeight);
  // The border does not let the user resize the window.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm::Show() {
  setVisible(true);
  raise();
  activateWindow();
}

void TForm::closeEvent(QCloseEvent* event) {
  if (Application && Application->MainForm() == this) {
    event->ignore();
    Application->Terminate();
    return;
  }
  const bool wasActive = isActiveWindow();
  QMainWindow::closeEvent(event);
  if (!event->isAccepted()) return;
  hide();
  // The window manager may not pass the activation on by itself.
  if (wasActive && Application)
    for (TForm* form : Application->Forms())
      if (form != this && form->isVisible() && form->isEnabled()) {
        form->activateWindow();
        break;
      }
}

void TForm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || !Application || Application->MainForm() != this)
    return;
  if (isMinimized()) {
    for (TForm* form : Application->Forms())
      if (form != this && form->isVisible() && !form->isMinimized()) {
        form->showMinimized();
        minimisedWithMain_.emplace_back(form);
      }
  } else {
    for (const auto& form : minimisedWithMain_)
      if (form) form->showNormal();
    minimisedWithMain_.clear();
  }
}
