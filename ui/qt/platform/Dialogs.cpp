#include "Dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

void runModal(QMessageBox& box) {
  QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.setWindowTitle(QApplication::applicationName());
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace

void showMessageDialog(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QString(), text);  // no parent: centred on the screen
  box.setObjectName(QStringLiteral("messageDialog"));
  runModal(box);
}

void showExceptionDialog(const QString& message) {
  QMessageBox box(QMessageBox::Critical, QString(), message + QLatin1Char('.'),
                  QMessageBox::NoButton, QApplication::activeWindow());
  box.setObjectName(QStringLiteral("exceptionDialog"));
  runModal(box);
}

void showExceptionDialog(const std::exception& exception) {
  showExceptionDialog(QString::fromLocal8Bit(exception.what()));
}
