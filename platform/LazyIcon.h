#pragma once

#include <QIcon>
#include <functional>

// An icon whose images are made by `make` only when the icon is first drawn or asked about, for
// icons that are rarely seen and would cost an image decoding when made.
QIcon LazyIcon(std::function<QIcon()> make);
