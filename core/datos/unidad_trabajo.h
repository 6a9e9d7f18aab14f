#pragma once
// One user action that writes: one connection on Ventas.mdb of the data
// folder with the other files it touches attached (a year database,
// Aparatos.mdb, NivelesP.mdb), one transaction begun at once (waiting once
// for another station's write lock), committed by confirma() or rolled back
// whole when the unit ends without it. Every storage service takes the
// unit's base(); nothing it does opens a connection of its own.
//
//     Basico::UnidadTrabajo u({Basico::UnidadTrabajo::ano(2026)});
//     if (!u.activa()) return u.inicio();   // busy or missing: nothing ran
//     if (auto r = contadores::fijaUltimo(u.base(), ...); !r) return r;
//     return u.confirma();
//
// A file that another station replaced while the unit waited for its lock
// (a compaction or restore renames a new file over it) is opened anew, so
// the unit's writes land in the file under that name.
//
// The connection of a unit that committed is kept for the next unit of the
// windows' thread on the same main file (its statements prepared and its
// schema read once): the next unit takes it only while every file of it is
// still the file under its name (the same device and inode, SQLite's own
// check that no file was moved) and, once its BEGIN holds the files, each
// file's schema cookie and user_version are those the last unit saw (an
// upgrade by another station or tool opens the files anew); when another
// connection wrote a file meanwhile (PRAGMA data_version), the keys it
// left empty are mended first, as at an opening. It attaches the files the
// unit names and detaches the others. A unit that does not commit closes
// its connection. Whatever replaces or rewrites files from outside a unit
// (backup, restore, compaction, the SQL console, the start's restore of
// Ventas.mdb) calls sueltaConexion() first.
//
// Tables of the attached files are reached by their own names (no two files
// share a table name) or qualified with the alias when two year databases
// are attached at once.

#include "platform/db/base.h"
#include "platform/db/transaccion.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace Basico {

inline constexpr const char* kBaseSustituida =
    "Otro puesto está sustituyendo la base de datos (compactándola o restaurando una copia); inténtelo de nuevo";

class UnidadTrabajo {
public:
    struct Adjunto {
        QString fichero;  // name in the data folder, "2026.mdb"
        QString alias;    // "a2026"
    };
    static Adjunto ano(int ano);
    static Adjunto aparatos();
    static Adjunto nivelesPrecios();

    explicit UnidadTrabajo(const QList<Adjunto>& adjuntos = {});
    // The same on another main file of the data folder (Aparatos.mdb alone).
    UnidadTrabajo(const QString& principal, const QList<Adjunto>& adjuntos);
    ~UnidadTrabajo();

    UnidadTrabajo(const UnidadTrabajo&) = delete;
    UnidadTrabajo& operator=(const UnidadTrabajo&) = delete;

    bool activa() const { return m_tr && m_tr->activa(); }
    // Why the unit did not start (a file missing, the lock not had).
    const db::Resultado& inicio() const { return m_inicio; }
    db::Base& base() { return m_base; }

    // Commits; after a failure nothing of the unit is in any file.
    db::Resultado confirma();

    // Closes the connection kept from the last unit, if any.
    static void sueltaConexion();

    // A read of Ventas.mdb (with `adjuntos` attached) that writes nothing,
    // such as the number a window proposes: on the connection kept for the
    // units when it serves, checked as a unit checks it, and kept again for
    // the window's save; on a new one otherwise. No transaction is taken.
    // False when the files could not be opened or `lee` answered false.
    static bool lee(const QList<Adjunto>& adjuntos, const std::function<bool(db::Base&)>& lee);

private:
    // The files of the connection: where each is, its identity, and the
    // versions its schema had when the unit began.
    struct Ficheros;

    // Opens (or takes the kept connection), attaches and begins; whether
    // the transaction is active.
    // A read: no transaction, and the kept connection's other files stay.
    struct Lectura {};
    UnidadTrabajo(Lectura, const QList<Adjunto>& adjuntos);
    bool empieza(const QString& principal, const QList<Adjunto>& adjuntos, bool reutiliza);
    bool abreNueva(const QString& principal, const QList<Adjunto>& adjuntos);
    // Attaches one file and records where it is and which file it is.
    bool adjunta(const Adjunto& a);
    // The kept connection brought to the files of this unit; false when it
    // cannot serve (it is closed then).
    bool ajustaGuardada(const QList<Adjunto>& adjuntos);
    // After BEGIN: whether the schemas are those the last unit saw, and the
    // keys another connection left empty mended.
    bool versionesVigentes(bool reutilizada);
    // Detaches what others attached during the unit; false when it cannot.
    bool soloSusFicheros();

    db::Base m_base;
    std::unique_ptr<Ficheros> m_ficheros;
    std::optional<db::Transaccion> m_tr;
    db::Resultado m_inicio;
    bool m_confirmada = false;
    bool m_lectura = false;
    bool m_abierta = false;  // a read's files opened and checked
};

}  // namespace Basico
