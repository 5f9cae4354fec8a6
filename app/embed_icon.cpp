// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

// Build tool: writes the program icon's images as a C++ header of 32-bit ARGB pixels, so that the
// program sets its window icon without decoding an image file at start.
//   embed_icon OUT.h IMAGE...
#include <QFile>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: embed_icon OUT.h IMAGE...\n");
    return 2;
  }
  QByteArray out =
      "// Made by embed_icon from the program's icon images; do not edit.\n"
      "#pragma once\n\n#include <cstdint>\n\nnamespace IconPixels {\n\n"
      "struct Image {\n  int width, height;\n  const std::uint32_t* argb;\n};\n\n";
  QByteArray list = "inline constexpr Image kImages[] = {\n";
  for (int i = 2; i < argc; ++i) {
    const QImage image =
        QImage(QString::fromLocal8Bit(argv[i])).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) {
      std::fprintf(stderr, "embed_icon: cannot read %s\n", argv[i]);
      return 1;
    }
    const QByteArray name = "kImage" + QByteArray::number(i - 2);
    out += "inline constexpr std::uint32_t " + name + "[] = {";
    for (int y = 0; y < image.height(); ++y) {
      const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x)
        out += ((x + y * image.width()) % 8 ? " 0x" : "\n    0x") +
               QByteArray::number(line[x], 16).rightJustified(8, '0') + ',';
    }
    out += "\n};\n";
    list += "    {" + QByteArray::number(image.width()) + ", " +
            QByteArray::number(image.height()) + ", " + name + "},\n";
  }
  out += '\n' + list + "};\n\n}  // namespace IconPixels\n";
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
    std::fprintf(stderr, "embed_icon: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
