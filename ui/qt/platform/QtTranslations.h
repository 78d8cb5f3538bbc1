// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts (an edit box's context menu, the standard dialogs' texts) follow the
// desktop's language: Qt's translations for the user's locale, from where Qt keeps
// them (Debian ships them in qt6-translations-l10n). Where there is none for the
// language, Qt's texts stay English.

class QCoreApplication;

// Installs the translator on the application; false when no translation was found.
bool loadQtTranslations(QCoreApplication* application);
