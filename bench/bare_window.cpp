// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

// The toolkit's floor for start-up: one main window of the title page's size with a few labels,
// shown, and nothing else of the program.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Bare Window"));
  auto* client = new QWidget(&window);
  client->setFixedSize(598, 397);
  window.setCentralWidget(client);
  const struct {
    const char* text;
    int left, top;
  } labels[] = {
      {"VERSEWELL", 184, 32}, {"Version 2.0", 256, 64}, {"Continue", 256, 336}, {"Exit", 424, 336}};
  for (const auto& label : labels) (new QLabel(label.text, client))->move(label.left, label.top);
  window.show();
  return app.exec();
}
