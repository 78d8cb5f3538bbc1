// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: it owns the main window for the whole run, carries the
// application title, runs the message loop and reports exceptions in its exception
// dialog, whether they escape start-up or an event handler.

#include <QApplication>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>

class Application : public QApplication {
  Q_OBJECT

 public:
  // Chooses the display platform (DisplayChoice.h) and connects to the display.
  // Without one, prints one line to standard error that names what is missing and
  // ends the process with exit code 1 (Qt itself would abort).
  Application(int& argc, char** argv);
  ~Application() override;

  // The title names the application on the desktop (its WM_CLASS class) and is the
  // caption of its dialogs; window captions stay as each window sets them.
  void setTitle(const QString& title);

  // Creates the main window, owned by the application, hidden until run().
  template <typename FormType>
  void createForm(FormType*& reference) {
    auto form = std::make_unique<FormType>(this);
    reference = form.get();
    mainForm_ = std::move(form);
  }

  // Shows the main window and processes messages until it is closed.
  int run();

  // Runs the start-up steps; a std::exception that escapes them is shown in the
  // exception dialog. The exit code is 0 either way.
  int runGuarded(const std::function<void()>& steps);

  // The last resort for an exception that reaches the event loop, so the loop goes
  // on; the window's own handlers stop theirs earlier (HandlerGuard.h).
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  std::unique_ptr<QWidget> mainForm_;
};
