/*
 * Numbers, loads, checks, saves and deletes the technicians kept in Vendedores of Ventas.mdb.
 * Maximo proposes the next code, carga turns a row into a Tecnico through deFila, and guarda and
 * elimina write. Both writers do their checks inside the unit of work that makes the change, and
 * return before confirming when one fails, with either an Aviso for the user or a database failure
 * in resultado. They also keep at least one administrator among the technicians that remain. Rows
 * are found by code but changed by rowid, since codes and names can repeat.
 */
#include "masters/tecnicos/tecnicos.h"

#include "core/basico/estado.h"
#include "core/basico/hash_clave.h"
#include "core/basico/mdOnline.h"
#include "core/datos/bases.h"
#include "core/datos/unidad_trabajo.h"
#include "masters/comun/codigos_postales.h"
#include "platform/db/base.h"
#include "platform/db/valores.h"
#include "platform/vb/fechas.h"
#include "platform/vb/formato.h"
#include "platform/vb/numeros.h"
#include "platform/vb/tecleado.h"

#include <cmath>
#include <limits>

namespace tecnicos {

namespace {

const QString kVentas = QStringLiteral("Ventas.mdb");

// The rowid of the technician of exactly that code, the first in stored
// order; nothing when there is none. `ok` false when the read failed.
std::optional<qlonglong> filaDeCodigo(db::Base& b, const QString& codigo, bool& ok) {
    // COLLATE BINARY makes the match exact whatever collation the column has: "a01" and "A01" are
    // two codes here.
    const db::Filas f = b.consulta(
        QStringLiteral("SELECT rowid FROM Vendedores WHERE Codigo = ? COLLATE BINARY ORDER BY rowid LIMIT 1"), {codigo});
    // Set before the early return, because an empty result alone does not tell a failed read from
    // a code that is not there.
    ok = f.ok;
    if (!f.ok || f.isEmpty())
        return std::nullopt;
    return f.first().valor(0).toLongLong();
}

// Reads the stored profile only. Tiene_Permiso would not do here, as it says yes to everything
// while the session has no users.
bool administra(const QString& perfil) {
    return frmVendedores::permisosDePerfil(perfil)[frmVendedores::Permiso_Administrar - 1];
}

// How many technicians other than row `salvo` can administer; -1 when the
// table cannot be read.
int otrosAdministradores(db::Base& b, qlonglong salvo) {
    int n = 0;
    const bool ok = b.paraCada(QStringLiteral("SELECT Perfil FROM Vendedores WHERE rowid <> ?"), {salvo},
                               [&](const db::Cursor& c) {
                                   if (!c.esNulo(0) && administra(c.texto(0)))
                                       ++n;
                               });
    // A failed read must not pass for 0, which the callers take to mean that the row is the last
    // administrator.
    return ok ? n : -1;
}

// A failed count also returns 0, so the number means an empty table only when `ok` is true.
qlonglong filas(db::Base& b, bool& ok) {
    const db::Filas f = b.consulta(QStringLiteral("SELECT count(*) FROM Vendedores"));
    ok = f.ok;
    return f.ok && !f.isEmpty() ? f.first().valor(0).toLongLong() : 0;
}

// With an empty table anyone may act, or the first technician could never be entered. A failed
// read also counts 0 and returns true, so the answer holds only when `ok` is true.
bool sesionAdministra(db::Base& b, bool& ok) {
    const bool usuarios = filas(b, ok) > 0;
    return !usuarios || frmVendedores::Tiene_Permiso(Basico::Perfil_Actual, frmVendedores::Permiso_Administrar);
}

// An empty box is stored as 0, not Null, so an amount left blank on the card comes back as "0"
// after a save.
QVariant importe(const QString& texto) {
    return vb::ValTecleado(texto.isEmpty() ? QStringLiteral("0") : texto);
}

// An empty box is stored as Null. Other text goes straight to CDate, so guarda runs fechaValida on
// it first.
QVariant fecha(const QString& texto) {
    return texto.isEmpty() ? QVariant() : QVariant(vb::CDate(texto));
}

// The order is tied to that of valores: each name here takes the value at the same place there,
// and a column added to one must be added to the other. Password is left out because guarda
// appends it only when a new one was typed. The brackets are needed for the space in the name.
const QStringList& columnas() {
    static const QStringList c =
        QStringList{QStringLiteral("Codigo"), QStringLiteral("Dni"), QStringLiteral("Nombre")} +
        domicilio::columnas() +
        QStringList{QStringLiteral("[Datos Bancarios]"), QStringLiteral("UCPtas"), QStringLiteral("UCEuros"),
                    QStringLiteral("UCFecha"), QStringLiteral("DeudaPtas"), QStringLiteral("DeudaEuros"),
                    QStringLiteral("DeudaFecha"), QStringLiteral("Perfil")};
    return c;
}

// The code and the profile come as arguments, not from `t`, because guarda may have padded the
// first and filled in the second.
db::Parametros valores(const Tecnico& t, const QString& codigo, const QString& perfil) {
    return db::Parametros{codigo, db::nuloSiVacio(t.Dni), t.Nombre} + domicilio::valores(t) +
           db::Parametros{db::nuloSiVacio(t.DatosBancarios), importe(t.UCPtas), importe(t.UCEuros),
                          fecha(t.UCFecha), importe(t.DeudaPtas), importe(t.DeudaEuros), fecha(t.DeudaFecha),
                          perfil};
}

// Empty passes here and in fechaValida because importe and fecha have a value of their own for it.
bool importeValido(const QString& texto) {
    return texto.isEmpty() || vb::EsNumeroTecleado(texto);
}

bool fechaValida(const QString& texto) {
    return texto.isEmpty() || vb::IsDate(texto);
}

}  // namespace

// --- Numbering ---------------------------------------------------------------

qint64 Max_Codigo(db::Base& ventas) {
    // The codes are text, so they are compared by their numeric value: as text "9" would come
    // after "010". Val reads the leading number, so "012" counts as 12 and "ABC" as 0.
    double maximo = 0;
    constexpr double kLimite = 9223372036854775808.0;  // 2^63
    const bool ok = ventas.paraCada(QStringLiteral("SELECT Codigo FROM Vendedores"), {}, [&](const db::Cursor& c) {
        const double v = vb::Val(c.texto(0));
        // Values of 2^63 or more cannot be held in a qint64 and are passed over, so one huge code
        // does not spoil the numbering. Negative ones never beat the starting 0.
        if (std::isfinite(v) && v < kLimite && v > maximo)
            maximo = v;
    });
    if (!ok)
        return 0;
    const double redondeado = vb::Round(maximo);
    // Tested again after rounding, because converting a double outside the range of qint64 is
    // undefined.
    return redondeado >= kLimite ? 0 : qint64(redondeado);
}

// Pads to three digits but never cuts: 7 gives "007" and 1234 gives "1234".
QString formateaCodigo(qint64 numero) {
    return QString::number(numero).rightJustified(3, u'0');
}

// The same padding for a code as typed, letters included: "A" becomes "00A".
QString completaCodigo(const QString& codigo) {
    return codigo.rightJustified(3, u'0');
}

// Proposes the code after the highest one, first giving codes to the rows without one when asked.
// With 12 as the highest and two such rows, they become "013" and "014" and the proposal is "015".
// The renumbering is confirmed as a whole, and an early return leaves the proposal at "001".
Propuesta Maximo(bool numeraSinCodigo) {
    Propuesta p;
    p.codigo = formateaCodigo(1);
    Basico::UnidadTrabajo u;
    if (!u.activa()) {
        p.resultado = u.inicio();
        return p;
    }
    db::Base& b = u.base();
    qint64 m = Max_Codigo(b);
    if (numeraSinCodigo) {
        const db::Filas sin = b.consulta(
            QStringLiteral("SELECT rowid FROM Vendedores WHERE Codigo IS NULL OR Codigo = '' ORDER BY rowid"));
        if (!sin.ok) {
            p.resultado = db::Resultado::de(b, QStringLiteral("No se pudieron numerar los técnicos"));
            return p;
        }
        for (const db::Fila& f : sin) {
            // One more step would overflow, so the rows still to come stay without a code.
            if (m == std::numeric_limits<qint64>::max())
                break;
            ++m;
            if (!b.ejecuta(QStringLiteral("UPDATE Vendedores SET Codigo = ? WHERE rowid = ?"),
                           {formateaCodigo(m), f.valor(0)})) {
                p.resultado = db::Resultado::de(b, QStringLiteral("No se pudieron numerar los técnicos"));
                return p;
            }
        }
    }
    p.resultado = u.confirma();
    // At the very top there is no next number and the proposal stays "001". Whether the
    // renumbering was stored is told by p.resultado, not by the code.
    if (m < std::numeric_limits<qint64>::max())
        p.codigo = formateaCodigo(m + 1);
    return p;
}

// --- Load --------------------------------------------------------------------

Tecnico deFila(const db::Fila& f) {
    Tecnico t;
    auto texto = [&](const char* col) { return f.texto(QString::fromUtf8(col)); };
    // Null is shown as an empty box and a stored 0 as "0", so the card can tell them apart when it
    // is loaded.
    auto importeDe = [&](const char* col) {
        return f.esNulo(QString::fromUtf8(col)) ? QString() : vb::CStr(f.real(QString::fromUtf8(col)));
    };
    auto fechaDe = [&](const char* col) {
        const QString c = QString::fromUtf8(col);
        if (f.esNulo(c))
            return QString();
        // Text that does not read as a date is shown as it is stored rather than dropped, so the
        // user can see and correct it.
        return f.fecha(c).isValid() ? vb::Format(f.fecha(c).date(), QStringLiteral("dd/mm/yyyy")) : f.texto(c);
    };
    // Tecnico inherits the address fields; this assignment fills that part alone and the lines
    // below fill the rest.
    static_cast<domicilio::Datos&>(t) = domicilio::deFila(f);
    t.Codigo = texto("Codigo");
    t.Dni = texto("Dni");
    t.Nombre = texto("Nombre");
    // No brackets here: they belong to the SQL text, while the result column is called by its bare
    // name.
    t.DatosBancarios = texto("Datos Bancarios");
    t.UCPtas = importeDe("UCPtas");
    t.UCEuros = importeDe("UCEuros");
    t.UCFecha = fechaDe("UCFecha");
    t.DeudaPtas = importeDe("DeudaPtas");
    t.DeudaEuros = importeDe("DeudaEuros");
    t.DeudaFecha = fechaDe("DeudaFecha");
    t.Permisos = frmVendedores::permisosDePerfil(texto("Perfil"));
    return t;
}

Lectura carga(const QString& codigo) {
    Lectura l;
    db::Base b = Basico::abreBase(kVentas);
    if (!b.estaAbierta()) {
        l.resultado = db::Resultado::de(b, QStringLiteral("No se pudo abrir Ventas.mdb"));
        return l;
    }
    const db::Filas f = b.consulta(
        QStringLiteral("SELECT * FROM Vendedores WHERE Codigo = ? COLLATE BINARY ORDER BY rowid LIMIT 1"), {codigo});
    if (!f.ok) {
        l.resultado = db::Resultado::de(b, QStringLiteral("No se pudo leer el técnico"));
        return l;
    }
    if (!f.isEmpty()) {
        l.tecnico = deFila(f.first());
        // Only whether a password is stored is passed on; the stored value is not copied into the
        // result.
        l.conPassword = !f.first().texto(QStringLiteral("Password")).isEmpty();
    }
    return l;
}

// --- Rights ------------------------------------------------------------------

bool hayUsuarios() {
    db::Base b = Basico::abreBase(kVentas);
    // When the table cannot be read the answer is that there are users, here and below, so that a
    // failure does not open administration to everybody: puedeAdministrar then goes by the
    // permission test.
    if (!b.estaAbierta())
        return true;
    bool ok = true;
    const qlonglong n = filas(b, ok);
    return !ok || n > 0;
}

bool puedeAdministrar() {
    return !hayUsuarios() ||
           frmVendedores::Tiene_Permiso(Basico::Perfil_Actual, frmVendedores::Permiso_Administrar);
}

// --- Check and save ------------------------------------------------------------

QString textoAviso(Aviso aviso) {
    // With no default label, a compiler that checks switches over enums can point out a value
    // without its text. The return after it serves a value outside the enum.
    switch (aviso) {
    case Aviso::Ninguno:
        return QString();
    case Aviso::SinPermiso:
        return QStringLiteral("Necesita el permiso Administrar para dar de alta, modificar o eliminar técnicos.");
    case Aviso::NombreRepetido:
        return QStringLiteral("Ya existe un dependiente con dicho nombre.");
    case Aviso::CodigoVacio:
        return QStringLiteral("Debe escribir algún código.");
    case Aviso::NombreVacio:
        return QStringLiteral("Debe escribir algún nombre.");
    case Aviso::ImporteNoValido:
        return QStringLiteral("Alguna compra o deuda no es válida.");
    case Aviso::FechaNoValida:
        return QStringLiteral("Alguna fecha no es válida.");
    case Aviso::PasswordDistinto:
        return QStringLiteral("El password no coincide con su re-introducción.");
    case Aviso::PasswordVacio:
        return QStringLiteral("Debe escribir un password: el técnico lo necesita para entrar en el programa.");
    case Aviso::CodigoRepetido:
        return QStringLiteral("Ya existe otro técnico con dicho código.");
    case Aviso::UltimoAdministrador:
        return QStringLiteral("Es el último técnico con el permiso Administrar: debe quedar al menos uno que lo tenga.");
    case Aviso::UsuarioActual:
        return QStringLiteral("No se puede eliminar el técnico con el que se ha entrado en el programa.");
    case Aviso::YaNoExiste:
        return QStringLiteral(
            "El técnico que se estaba modificando ya no existe: se ha eliminado desde otra ventana u otro puesto.\n"
            "No se ha guardado nada.");
    }
    return QString();
}

// An empty `codigoOriginal` means a new technician; otherwise it is the code the card was loaded
// with, which may differ from t.Codigo when the user has changed it. The checks go from the
// session's right to the card's fields, then to the stored row and the other technicians, and the
// first that fails decides the message.
Guardado guarda(const Tecnico& t, const QString& codigoOriginal, const Claves& claves) {
    Guardado g;
    const bool nuevo = codigoOriginal.isEmpty();
    // Worked out before the unit starts because its attachments are given when it is built.
    // Whether the list is empty is used again at the end, when the postal code is learned.
    const QList<Basico::UnidadTrabajo::Adjunto> adjuntos = codigosPostales::adjuntosAprender();
    Basico::UnidadTrabajo u(adjuntos);
    if (!u.activa()) {
        g.resultado = u.inicio();
        return g;
    }
    db::Base& b = u.base();
    const QString noGuardado = QStringLiteral("No se pudo guardar el técnico");
    // Sets the failure in `g` and returns a copy, so a caller can leave in one statement. The
    // failed write further down uses it too.
    auto falloLectura = [&] {
        g.resultado = db::Resultado::de(b, noGuardado);
        return g;
    };
    auto rechaza = [&](Aviso a) {
        g.aviso = a;
        return g;
    };

    bool ok = true;
    // Kept for two later decisions: an empty table has no names to compare with, and its first
    // technician receives all the permissions.
    const qlonglong existentes = filas(b, ok);
    if (!ok)
        return falloLectura();
    if (!sesionAdministra(b, ok))
        return rechaza(Aviso::SinPermiso);
    if (nuevo && existentes > 0 && !t.Nombre.trimmed().isEmpty()) {
        // Outer spaces are trimmed on both sides and case is ignored, so " ana" is refused when
        // "Ana" is there.
        const db::Filas f = b.consulta(
            QStringLiteral("SELECT 1 FROM Vendedores WHERE trim(Nombre) = ? COLLATE NOCASE LIMIT 1"), {t.Nombre.trimmed()});
        if (!f.ok)
            return falloLectura();
        if (!f.isEmpty())
            return rechaza(Aviso::NombreRepetido);
    }
    // Tested before the padding, which would turn an empty code into "000".
    if (t.Codigo.isEmpty())
        return rechaza(Aviso::CodigoVacio);
    if (t.Nombre.isEmpty())
        return rechaza(Aviso::NombreVacio);
    for (const QString* a : {&t.UCPtas, &t.UCEuros, &t.DeudaPtas, &t.DeudaEuros})
        if (!importeValido(*a))
            return rechaza(Aviso::ImporteNoValido);
    if (!fechaValida(t.UCFecha) || !fechaValida(t.DeudaFecha))
        return rechaza(Aviso::FechaNoValida);
    if (claves.password != claves.repetido)
        return rechaza(Aviso::PasswordDistinto);

    // The rowid of the row being edited, empty for a new technician. It stays valid when the code
    // changes, and it later chooses between UPDATE and INSERT.
    std::optional<qlonglong> propia;
    bool guardadoConPassword = false;
    QString perfilAntes;
    if (!nuevo) {
        const db::Filas f = b.consulta(
            QStringLiteral("SELECT rowid, Password, Perfil FROM Vendedores WHERE Codigo = ? COLLATE BINARY "
                           "ORDER BY rowid LIMIT 1"),
            {codigoOriginal});
        if (!f.ok)
            return falloLectura();
        // Without this an edit of a row deleted meanwhile would go on with no rowid and end up
        // inserting it again.
        if (f.isEmpty())
            return rechaza(Aviso::YaNoExiste);
        propia = f.first().valor(0).toLongLong();
        guardadoConPassword = !f.first().texto(QStringLiteral("Password")).isEmpty();
        perfilAntes = f.first().texto(QStringLiteral("Perfil"));
    }
    // An empty box keeps the stored password when there is one, so it is refused only for a new
    // technician or one who has none.
    if (claves.password.isEmpty() && (nuevo || !guardadoConPassword))
        return rechaza(Aviso::PasswordVacio);

    // Only new codes are padded: a new "5" becomes "005", but an existing technician with code "5"
    // keeps it.
    const QString codigo = nuevo ? completaCodigo(t.Codigo) : t.Codigo;
    const std::optional<qlonglong> conCodigo = filaDeCodigo(b, codigo, ok);
    if (!ok)
        return falloLectura();
    // For a new technician `propia` is empty and any row with the code clashes. For an edited one
    // its own row is let through, so saving without changing the code works.
    if (conCodigo && conCodigo != propia)
        return rechaza(Aviso::CodigoRepetido);

    std::array<bool, frmVendedores::kNumPermisos> permisos = t.Permisos;
    // The first technician ends the state in which anyone may administer. With fewer rights than
    // these nobody might be able to grant them afterwards, so the ticked boxes are overridden and
    // the result says so.
    if (existentes == 0) {
        permisos.fill(true);
        g.todosLosPermisos = true;
    }
    const QString perfil = frmVendedores::perfilDePermisos(permisos);
    // Others are counted only when this save takes the permission away. With administrators A and
    // B, A can lose it because B remains; B alone cannot. A profile that never had it is saved
    // without the count.
    if (propia && administra(perfilAntes) && !administra(perfil)) {
        const int otros = otrosAdministradores(b, *propia);
        if (otros < 0)
            return falloLectura();
        if (otros == 0)
            return rechaza(Aviso::UltimoAdministrador);
    }

    // A copy, so that adding Password below does not alter the static list that later saves use.
    QStringList cols = columnas();
    db::Parametros p = valores(t, codigo, perfil);
    // The column and its value are appended together to keep both lists in step. With no new
    // password neither is added and the UPDATE leaves the stored one untouched.
    if (!claves.password.isEmpty()) {
        const std::optional<QString> hash = hashClave::calcula(claves.password);
        if (!hash) {
            g.resultado = db::Resultado::fallo(noGuardado, QStringLiteral("No se pudo cifrar el password"));
            return g;
        }
        cols << QStringLiteral("Password");
        p << *hash;
    }
    if (propia) {
        QStringList sets;
        for (const QString& c : cols)
            sets << c + QStringLiteral(" = ?");
        // Last in the list because the WHERE holds the last placeholder. The row is addressed by
        // rowid, so another row with the same code is not changed.
        p << *propia;
        ok = b.ejecuta(QStringLiteral("UPDATE Vendedores SET ") + sets.join(QStringLiteral(", ")) +
                           QStringLiteral(" WHERE rowid = ?"),
                       p);
    } else {
        // One placeholder for each column, counted from the list, so the statement fits with or
        // without Password.
        QStringList marcas;
        for (qsizetype i = 0; i < cols.size(); ++i)
            marcas << QStringLiteral("?");
        ok = b.ejecuta(QStringLiteral("INSERT INTO Vendedores (") + cols.join(QStringLiteral(", ")) +
                           QStringLiteral(") VALUES (") + marcas.join(QStringLiteral(", ")) + u')',
                       p);
    }
    if (!ok)
        return falloLectura();
    // Done before the confirmation, so what is learned from the address belongs to the same unit
    // as the technician.
    codigosPostales::aprendeSiSePuede(b, !adjuntos.isEmpty(), t.CPostal, t.Poblacion, t.Provincia);
    g.resultado = u.confirma();
    // The change is registered only once it is stored. The code goes back to the caller because
    // padding may have made it differ from the one typed.
    if (g.resultado) {
        g.codigo = codigo;
        mdOnline::Registra_Cambio(kVentas, kTabla, {{QStringLiteral("Codigo"), codigo}});
    }
    return g;
}

// Refuses, in this order, a session without the permission, the technician who is logged in and
// the last administrator. A code that matches no row returns early, with nothing deleted or
// registered.
Borrado elimina(const QString& codigo) {
    Borrado r;
    Basico::UnidadTrabajo u;
    if (!u.activa()) {
        r.resultado = u.inicio();
        return r;
    }
    db::Base& b = u.base();
    const QString noBorrado = QStringLiteral("No se pudo eliminar el técnico");
    bool ok = true;
    if (!sesionAdministra(b, ok)) {
        r.aviso = Aviso::SinPermiso;
        return r;
    }
    const db::Filas f = b.consulta(
        QStringLiteral("SELECT rowid, Perfil FROM Vendedores WHERE Codigo = ? COLLATE BINARY ORDER BY rowid LIMIT 1"),
        {codigo});
    // `ok` comes from the count in sesionAdministra, which lets a failed read through; it is
    // caught here, before anything is deleted.
    if (!ok || !f.ok) {
        r.resultado = db::Resultado::de(b, noBorrado);
        return r;
    }
    if (f.isEmpty())
        return r;
    const qlonglong id = f.first().valor(0).toLongLong();
    // An empty user means a session without a login, which has no row of its own to protect.
    if (!Basico::Usuario_Actual.isEmpty()) {
        // The row the login checked: the first of that name.
        const QVariant actual = b.consultaValor(
            QStringLiteral("SELECT rowid FROM Vendedores WHERE Nombre = ? ORDER BY rowid LIMIT 1"),
            {Basico::Usuario_Actual});
        // Compared by rowid, not by name, so a repeated row with the user's name can still be
        // deleted while the one used to log in cannot.
        if (actual.isValid() && actual.toLongLong() == id) {
            r.aviso = Aviso::UsuarioActual;
            return r;
        }
    }
    // Deleting a technician without the permission cannot lower the number of administrators, so
    // the count is skipped.
    if (administra(f.first().texto(QStringLiteral("Perfil")))) {
        const int otros = otrosAdministradores(b, id);
        if (otros < 0) {
            r.resultado = db::Resultado::de(b, noBorrado);
            return r;
        }
        if (otros == 0) {
            r.aviso = Aviso::UltimoAdministrador;
            return r;
        }
    }
    // By rowid, so where several rows share the code only the first one goes.
    if (!b.ejecuta(QStringLiteral("DELETE FROM Vendedores WHERE rowid = ?"), {id})) {
        r.resultado = db::Resultado::de(b, noBorrado);
        return r;
    }
    r.resultado = u.confirma();
    if (r.resultado)
        mdOnline::Registra_Borrado(kVentas, kTabla, {{QStringLiteral("Codigo"), codigo}});
    return r;
}

// In stored order and with repeated names kept. A database that cannot be opened gives an empty
// list, with no sign of the failure.
QStringList nombres() {
    QStringList r;
    db::Base b = Basico::abreBase(kVentas);
    if (!b.estaAbierta())
        return r;
    (void)b.paraCada(QStringLiteral("SELECT Nombre FROM Vendedores WHERE Nombre IS NOT NULL ORDER BY rowid"), {},
                     [&](const db::Cursor& c) { r << c.texto(0); });
    return r;
}

Repetidos nombresRepetidos() {
    Repetidos r;
    db::Base b = Basico::abreBase(kVentas);
    if (!b.estaAbierta()) {
        r.resultado = db::Resultado::de(b, QStringLiteral("No se pudo leer la lista de técnicos"));
        return r;
    }
    // A handful of rows: grouped here by the same fold the save compares with.
    QList<QPair<QString, QStringList>> grupos;
    // The inner query gives each row the lowest rowid among the rows of the same name, and sorting
    // by it puts them side by side. Rows 1 "Ana", 2 "Luis" and 3 "ana" get the keys 1, 2 and 1, so
    // they arrive as "Ana", "ana", "Luis".
    const bool ok = b.paraCada(
        QStringLiteral("SELECT Nombre, (SELECT min(o.rowid) FROM Vendedores o "
                       "WHERE trim(o.Nombre) = trim(v.Nombre) COLLATE NOCASE) FROM Vendedores v "
                       "WHERE Nombre IS NOT NULL AND trim(Nombre) <> '' ORDER BY 2, rowid"),
        {}, [&](const db::Cursor& c) {
            const QString primera = c.texto(1);
            // The key changes exactly where a new name begins, so looking at the last group is
            // enough. This depends on the ORDER BY above.
            if (grupos.isEmpty() || grupos.last().first != primera)
                grupos.append({primera, {}});
            grupos.last().second.append(c.texto(0));
        });
    if (!ok) {
        r.resultado = db::Resultado::de(b, QStringLiteral("No se pudo leer la lista de técnicos"));
        return r;
    }
    // Names held by a single row are dropped; the example above leaves one entry, "Ana / ana",
    // with each spelling as stored.
    for (const auto& g : grupos)
        if (g.second.size() > 1)
            r.grupos.append(g.second.join(QStringLiteral(" / ")));
    return r;
}

// One line for each group; an empty text tells the caller that there is nothing to warn about.
QString avisoRepetidos(const QStringList& grupos) {
    if (grupos.isEmpty())
        return QString();
    return QStringLiteral("Hay técnicos con el mismo nombre (sin contar mayúsculas ni espacios):\n") +
           grupos.join(QLatin1Char('\n')) +
           QStringLiteral("\nEl programa los confunde al entrar y con el material entregado: elimine los sobrantes o "
                          "délos de alta de nuevo con un nombre distinto.");
}

}  // namespace tecnicos
