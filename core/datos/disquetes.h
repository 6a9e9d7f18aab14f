#pragma once
// Copies of one database on a set of removable disks ("diskettes"), one part
// of 1,000,000 bytes per disk (particion.h), and their restore. Each disk
// holds its part file under the data folder's name of it and "Num_Parts":
// the number of parts of the set and the kind of copy ("Gral" for the master
// database, the year for a year database), so a disk of another copy is
// never taken for one of this set.
//
// The disk drive is a folder here (where the medium is mounted); the caller
// gives it. No command of the program runs these routines: they are kept as
// operations, and each member of the table below behaves as its namesake.
//
// Mended: a failure after the last disk (the last write, the join) is
// reported as the failure it is, never with the success message.

#include "platform/files/declaracion_ajustes.h"

#include <QString>

namespace disquetes {

enum class Miembro {
    MDIPrinc_GrabaBase,     // Ventas.mdb out, no messages of its own
    frmDir_GrabaBase,       // Ventas.mdb out
    frmDir_Copiar,          // the year database out
    MDIPrinc_RestauraBase,  // Ventas.mdb back, no messages of its own
    frmDir_RestauraBase,    // Ventas.mdb back
    frmDir_RestauraAno,     // the year database back
};

inline const QString kFicheroNumPartes = QStringLiteral("Num_Parts");
inline const QString kTipoGeneral = QStringLiteral("Gral");

// What "Num_Parts" says: 0 parts and no kind when it is missing; a count
// below 1 or beyond 16 bits reads 0 and is named in `leida`.
struct NumPartes {
    int partes = 0;
    QString tipo;
};
NumPartes leeNumPartes(const QString& unidad, ficheros::LecturaAjustes* leida = nullptr);
bool escribeNumPartes(const QString& unidad, const NumPartes& n);

// The copy out: the database cut into parts, the question about blank disks,
// then one prompt and one part per disk. `ano` is the year of the year
// members (frmDir.iAno), unused by the others.
void Graba(Miembro miembro, const QString& unidad, int ano = 0);
// The restore: the first disk of the right kind, then every part in turn,
// copied into the data folder and joined over the database.
void Restaura(Miembro miembro, const QString& unidad, int ano = 0);

// The six routines by their names.
inline void MDIPrinc_GrabaBase(const QString& unidad) { Graba(Miembro::MDIPrinc_GrabaBase, unidad); }
inline void frmDir_GrabaBase(const QString& unidad) { Graba(Miembro::frmDir_GrabaBase, unidad); }
inline void frmDir_Copiar(const QString& unidad, int ano) { Graba(Miembro::frmDir_Copiar, unidad, ano); }
inline void MDIPrinc_RestauraBase(const QString& unidad) { Restaura(Miembro::MDIPrinc_RestauraBase, unidad); }
inline void frmDir_RestauraBase(const QString& unidad) { Restaura(Miembro::frmDir_RestauraBase, unidad); }
inline void frmDir_RestauraAno(const QString& unidad, int ano) { Restaura(Miembro::frmDir_RestauraAno, unidad, ano); }

}  // namespace disquetes
