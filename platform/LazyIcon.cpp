/*
 * Puts off making an icon until something draws or queries it. The returned QIcon owns an engine
 * that forwards such calls to an inner icon, made on the first of them and then kept for the
 * engine and its clones.
 */
#include "LazyIcon.h"

#include <QIconEngine>
#include <memory>
#include <optional>

namespace {

// Copies share one made icon.
class LazyIconEngine : public QIconEngine {
 public:
  explicit LazyIconEngine(std::function<QIcon()> make) : made_(std::make_shared<Made>()) {
    made_->make = std::move(make);
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, 1.0, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  // Even this question makes the icon, since only the made one can answer it.
  bool isNull() override { return Icon().isNull(); }
  QString key() const override { return QStringLiteral("LazyIconEngine"); }
  // Copies the shared pointer only, so a clone made before the first drawing still profits from
  // it.
  QIconEngine* clone() const override { return new LazyIconEngine(*this); }

 private:
  struct Made {
    std::function<QIcon()> make;
    std::optional<QIcon> icon;
  };

  const QIcon& Icon() {
    // A null icon returned by `make` also counts as made, so `make` is not asked again.
    if (!made_->icon) made_->icon = made_->make();
    return *made_->icon;
  }

  std::shared_ptr<Made> made_;
};

}  // namespace

QIcon LazyIcon(std::function<QIcon()> make) { return QIcon(new LazyIconEngine(std::move(make))); }
