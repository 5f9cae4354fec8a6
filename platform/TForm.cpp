// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "TForm.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "Ansi.h"
#include "TApplication.h"
#include "TLabel.h"
#include "WindowFrame.h"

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
  placed_ = true;
  QWindow* window = windowHandle();
  // The designed position is the frame's outer corner in screen pixels, unscaled. Maximising is
  // allowed before mapping, when the window manager decides whether the window can be resized.
  if (!WindowFrame::PlaceFrame(window, designedPosition_))
    window->setFramePosition(designedPosition_);
  else if (WindowFrame::ManagerActivatesNewWindows())
    AllowMaximising();
}

// Window managers offer maximise only to windows that can be resized. Resizing is allowed in one
// step, from the designed size straight to the screen's free area, so that most drags of the
// border leave the window as it is; the window manager takes its frame, as it draws it maximised,
// off that area. A drag that reaches the one step anyway is undone by resizeEvent.
void TForm::AllowMaximising() {
  const QScreen* where = screen();
  if (!where) return;
  const QSize designed = size();
  designedSize_ = designed;
  const QSize largest = designed.expandedTo(where->availableGeometry().size());
  setMaximumSize(largest);
  setBaseSize(designed);
  setSizeIncrement(QSize(qMax(1, largest.width() - designed.width()),
                         qMax(1, largest.height() - designed.height())));
}

void TForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (designedSize_.isEmpty() || event->size() == designedSize_ || keepPending_) return;
  // The window manager may say that the window is maximised only after it has resized it.
  keepPending_ = true;
  QTimer::singleShot(0, this, &TForm::KeepDesignedSize);
}

void TForm::KeepDesignedSize() {
  keepPending_ = false;
  if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen) ||
      WindowFrame::Maximised(windowHandle()) || size() == designedSize_)
    return;
  if (!WindowFrame::Resize(windowHandle(), designedSize_ * devicePixelRatio()))
    resize(designedSize_);
}

int TForm::MeasuredTextHeight() const { return QFontMetrics(font()).height(); }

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
  scaleRatio_ = double(measured) / Fonts::kDesignTextHeight;
  if (measured != Fonts::kDesignTextHeight) {
    ScaleControls(Client(), measured);
    clientWidth = Scale(clientWidth, measured, Fonts::kDesignTextHeight);
    clientHeight = Scale(clientHeight, measured, Fonts::kDesignTextHeight);
  }
  // The client grows only when the window is maximised; the controls keep their places.
  Client()->setMinimumSize(clientWidth, clientHeight);
  setFixedSize(layout()->totalMinimumSize());
}

void TForm::Show() {
  const bool first = !placed_;
  // Created with a frame-inclusive position, the native window asks for north-west gravity: the
  // window manager then puts the frame's corner where asked, without telling its size first.
  if (QWindow* window = windowHandle(); first && window && !window->handle()) {
    window->setGeometry(geometry());
    window->setFramePosition(pos());
  }
  setVisible(true);
  // A window manager activates a window as it first comes on screen; asking as well would
  // activate each window a second time, after the next one has come, and a screen reader
  // would speak every change.
  if (first && WindowFrame::ManagerActivatesNewWindows()) return;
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
    activeBeforeMinimising_ = Application->LastActiveForm();
    for (TForm* form : Application->Forms())
      if (form != this && form->isVisible() && !form->isMinimized()) {
        form->showMinimized();
        minimisedWithMain_.emplace_back(form);
      }
  } else {
    for (const auto& form : minimisedWithMain_)
      if (form) form->showNormal();
    minimisedWithMain_.clear();
    // The forms come back in creation order; the one that was active takes the keyboard again.
    // Under the error box the forms are disabled, and the box keeps the keyboard.
    if (QWidget* active = activeBeforeMinimising_;
        active && active->isVisible() && active->isEnabled()) {
      active->raise();
      active->activateWindow();
    }
    activeBeforeMinimising_ = nullptr;
  }
}
