#pragma once
// The revision warning settings, Avs_Revs.ini of the data folder: line 1
// the days ahead a revision counts as due (as typed), line 2 whether the
// revision list is offered at start-up (1 or 0). Declared once and read
// once per action (lee); nothing else holds a copy.

#include <QString>

namespace avisosRevisiones {

inline const QString kFichero = QStringLiteral("Avs_Revs.ini");

// What one read of the file gives. The window shows the file's two lines,
// or "30" and ticked; the days and the start-up warning are read as the
// old functions read them.
struct Ajustes {
    QString dias = QStringLiteral("30");
    bool avisar = true;
    // 30 when the file is missing; else the leading number of line 1
    // rounded half to even, 0 when there is none or it is out of 16 bits.
    int diasAviso = 30;
    // True when the file is missing; else whether line 2 reads the number 1.
    bool alInicio = true;
    bool existe = false;
    // A file that is not a plain file (read as an empty one), a days line
    // that is no number or beyond 16 bits, a warning line that is neither
    // 0 nor 1: named with the file and the line, one a line. "" when well.
    QString aviso;
};
Ajustes lee();

int Dias_Avisos();
bool Avisar_Al_Inicio();

// Replaces the file: the days text unchecked, then 1 or 0. False when it
// could not be written (the old file is then untouched), or when what
// stands there is not a plain file.
bool graba(const Ajustes& ajustes);

}  // namespace avisosRevisiones
