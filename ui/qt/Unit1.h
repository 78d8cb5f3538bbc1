// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculator's one window.
//
// TForm1 holds the controls in the order its form description creates them and the
// five event handlers bound to them. The handlers forward to the Calculate command
// and the key rules (command/), which see the window only through CalcWindow: read
// and write a box's text as Shift-JIS bytes, read the spouse selection, show a
// message. The Qt behaviour those rules rely on (byte limits, key-down and
// character events, select-on-focus, tab stops) lives in platform/.

#include <QFont>
#include <QtGlobal>

#include "CalcWindow.h"
#include "FormDescription.h"
#include "platform/Form.h"

class Announcer;
class Application;
class EditBox;
class PushButton;
class QFrame;
class QLabel;
class RadioGroup;

class TForm1 : public Form, private CalcWindow {
  Q_OBJECT

 public:
  explicit TForm1(Application* owner);
  ~TForm1() override;

  // The form's font. The entry function makes it the application's default too:
  // Qt lays out a new line edit's text in the default font before the widget's own,
  // and that would load a second font file at start-up.
  [[nodiscard]] static QFont formFont();

  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  QLabel* Label8;
  EditBox* Edit_Zeigaku;
  EditBox* Edit_Kyuuyo;
  EditBox* Edit_FuyouCnt;
  QFrame* Panel1;
  RadioGroup* RadioGroup1;
  PushButton* Button2;

  void Button2Click(QObject* Sender);
  void Edit_KyuuyoKeyDown(QObject* Sender, quint16& Key, Qt::KeyboardModifiers Shift);
  void Edit_FuyouCntKeyDown(QObject* Sender, quint16& Key, Qt::KeyboardModifiers Shift);
  void Edit_KyuuyoKeyPress(QObject* Sender, char& Key);
  void Edit_FuyouCntKeyPress(QObject* Sender, char& Key);

  // The edit box that plays the given part for the Calculate command.
  [[nodiscard]] EditBox* box(CalcBox which) const;

 private:
  // Builds the window from its description, in these steps.
  void loadFormDescription();
  void createControls();
  void describeToScreenReaders();
  void chainTabStops();
  void bindHandlers();
  // The announcer of each new tax.
  void addScreenReaderSupport();

  Announcer* announcer_ = nullptr;

  [[nodiscard]] std::string text(CalcBox which) const override;
  void setText(CalcBox which, std::string_view sjis) override;
  void showResult(std::string_view sjis) override;
  [[nodiscard]] std::int32_t spouseIndex() const override;
  void showMessage(std::string_view sjis) override;
};

extern TForm1* Form1;
