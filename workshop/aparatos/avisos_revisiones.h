#pragma once
// The revision warning settings, Avs_Revs.ini of the data folder: line 1
// the days ahead a revision counts as due (as typed), line 2 whether the
// revision list is offered at start-up (1 or 0). Read afresh on every call:
// nothing else holds a copy.

#include <QString>

namespace avisosRevisiones {

inline const QString kFichero = QStringLiteral("Avs_Revs.ini");

// 30 when the file is missing; else the leading number of line 1 rounded
// half to even, 0 when there is none or it is out of the 16-bit range.
int Dias_Avisos();
// True when the file is missing; else whether line 2 reads the number 1.
bool Avisar_Al_Inicio();

// What the settings window shows: the file's two lines, or "30" and ticked.
struct Ajustes {
    QString dias = QStringLiteral("30");
    bool avisar = true;
};
Ajustes lee();
// Replaces the file: the days text unchecked, then 1 or 0. False when it
// could not be written (the old file is then untouched).
bool graba(const Ajustes& ajustes);

}  // namespace avisosRevisiones
