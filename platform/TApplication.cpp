// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "TApplication.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include "Ansi.h"
#include "DialogStyle.h"
#include "Exceptions.h"
#include "FontConfigWarmUp.h"
#include "TForm.h"
#include "TRadioButton.h"

TApplication* Application = nullptr;

namespace {
constexpr std::size_t kCaptionLength = 63;
constexpr int kMinimumBoxWidth = 260;

// The failure's message, at most 255 characters, and always one full stop.
QString ErrorBoxText(std::string_view message) {
  return AnsiToQString(ShortString(message).str()) + QLatin1Char('.');
}
}  // namespace

TApplication::TApplication(const char* programName) : programName_(programName) {
  // Reading the font configuration takes about as long as connecting to the display, and the two
  // need nothing of each other.
  FontConfigWarmUp fonts;
  qtArgv_[0] = programName_.data();
  qtApp_ = std::make_unique<QApplication>(qtArgc_, qtArgv_);
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setStyle(new DialogStyle);
  InstallRadioButtonAccessibility();
  fonts.Wait();
  QObject::connect(qtApp_.get(), &QGuiApplication::focusWindowChanged, [this](QWindow* window) {
    for (TForm* form : Forms())
      if (form->windowHandle() == window) lastActive_ = form;
  });
  Application = this;
}

TApplication::~TApplication() {
  Shutdown();
  Application = nullptr;
}

void TApplication::Shutdown() {
  const std::vector<TForm*> forms = Forms();
  for (TForm* form : forms) form->hide();
  for (auto it = forms.rbegin(); it != forms.rend(); ++it) delete *it;
  forms_.clear();
  mainForm_ = nullptr;
}

std::vector<TForm*> TApplication::Forms() const {
  std::vector<TForm*> forms;
  for (const auto& form : forms_)
    if (form) forms.push_back(form);
  return forms;
}

void TApplication::AddForm(TForm* form) {
  forms_.emplace_back(form);
  // What a minimised window's icon is labelled with.
  form->setWindowIconText(AnsiToQString(title_.str()));
  if (!mainForm_) mainForm_ = form;
  form->Show();
  frontFirst_.Shown(form->windowHandle());
}

void TApplication::Run() {
  if (mainForm_) mainForm_->setVisible(true);
  QApplication::exec();
}

// Posted, and through exit() rather than quit(): Qt's quit would first close every window, and
// closing the main window is itself a quit request.
void TApplication::Terminate() {
  QMetaObject::invokeMethod(
      qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void TApplication::HandleException(const std::exception& failure) {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  if (dynamic_cast<const EAbort*>(&failure)) return;
  ShowException(failure);
}

namespace {

// The X server hands Qt each new window's shared drawing memory as a descriptor, mapped into the
// address space: without a descriptor free the box comes up blank and the connection breaks, and
// without room Qt ends the program.
class Lent {
 public:
  Lent(FileSystem::Spare& spare, Memory::Reserve& reserve) : spare_(spare), reserve_(reserve) {
    spare_.Release();
    reserve_.Release();
  }
  ~Lent() {
    reserve_.Take();
    spare_.Take();
  }
  Lent(const Lent&) = delete;
  Lent& operator=(const Lent&) = delete;

 private:
  FileSystem::Spare& spare_;
  Memory::Reserve& reserve_;
};

}  // namespace

void TApplication::ShowException(const std::exception& failure) {
  // Taken back once the box is gone.
  const Lent lent(spare_, reserve_);
  const auto* own = dynamic_cast<const Exception*>(&failure);
  QMessageBox box(
      QMessageBox::Critical, AnsiToQString(std::string_view(title_).substr(0, kCaptionLength)),
      ErrorBoxText(own ? std::string_view(own->Message()) : failure.what()), QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  // A message box: caption and close box, neither minimise nor maximise, not resizable.
  box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowCloseButtonHint);
  // A short message makes a narrow box, and the window manager then cuts the caption.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(kMinimumBoxWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
  ShowModalBox(box);
}

namespace {

// Restores a minimised window to the state it had before.
void Unminimise(QWidget& window) {
  if (!window.isMinimized()) return;
  if (window.windowState() & Qt::WindowMaximized)
    window.showMaximized();
  else
    window.showNormal();
}

// The program's windows are disabled under the box, and a window manager's minimise command is the
// one thing that still reaches them. Whatever it minimises comes straight back: the box itself,
// which would otherwise leave nothing to answer, or a form, after which the box takes the keyboard
// again; so OK returns to the windows as the box found them.
class StayUp : public QObject {
  Q_OBJECT

 public:
  explicit StayUp(QWidget& box) : box_(box) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::WindowStateChange) return false;
    QPointer<QWidget> window = static_cast<QWidget*>(watched);
    QWidget* box = &box_;
    if (window == box && !box->isMinimized()) return false;
    QTimer::singleShot(0, box, [window, box] {
      if (window) Unminimise(*window);
      box->raise();
      box->activateWindow();
    });
    return false;
  }

 private:
  QWidget& box_;
};

}  // namespace

void TApplication::ShowModalBox(QMessageBox& box) {
  QPointer<QWidget> active = QApplication::activeWindow();
  // Disabling a window takes the focus from its controls; each gets it back afterwards.
  struct Disabled {
    QPointer<TForm> form;
    QPointer<QWidget> focus;
  };
  std::vector<Disabled> disabled;
  for (TForm* form : Forms())
    if (form->isVisible() && form->isEnabled()) {
      disabled.push_back({form, form->focusWidget()});
      form->setEnabled(false);
    }
  box.setWindowModality(Qt::ApplicationModal);
  StayUp stayUp(box);
  box.installEventFilter(&stayUp);
  std::vector<QPointer<TForm>> shown;
  for (const Disabled& window : disabled)
    if (!window.form->isMinimized()) {
      window.form->installEventFilter(&stayUp);
      shown.push_back(window.form);
    }
  if (boxHook_) QTimer::singleShot(0, &box, [this, &box] { boxHook_(box); });
  box.exec();
  box.removeEventFilter(&stayUp);
  for (const QPointer<TForm>& form : shown)
    if (form) {
      form->removeEventFilter(&stayUp);
      // Minimised as OK was pressed, before the filter could bring it back.
      Unminimise(*form);
    }
  for (const Disabled& window : disabled) {
    if (!window.form) continue;
    window.form->setEnabled(true);
    // Only the focus moves back: a radio button is not checked by getting it.
    if (window.focus && window.focus->window() == window.form)
      window.focus->setFocus(Qt::OtherFocusReason);
  }
  if (active) {
    active->raise();
    active->activateWindow();
  }
}

// StayUp is declared here, so its meta-object is made from this file.
#include "TApplication.moc"
