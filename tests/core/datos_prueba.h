#pragma once
// What the data-folder tests share: a fixture that makes the test's own
// folder the program folder of a fresh run, and small readers of the
// database files it leaves there. Header-only, so the tests of later
// folders can include it.

#include "core/datos/ConfGralEstado.h"
#include "core/datos/bases.h"
#include "core/datos/esquema_aplica.h"
#include "core/basico/estado.h"
#include "core/datos/pasos_actualizacion.h"
#include "core/datos/reloj.h"
#include "core/datos/rutas.h"
#include "platform/db/base.h"
#include "platform/db/esquema.h"
#include "platform/db/transaccion.h"
#include "tests/common/entorno_prueba.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

#include <ostream>

// Readable failures for texts and lists of texts.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << "{" << l.join(QStringLiteral(", ")).toStdString() << "}";
}

namespace prueba {

// A file of the source tree (share/...).
inline QString fuente(const QString& relativa) {
#ifdef OSTREVANE_SOURCE_DIR
    return QDir(QStringLiteral(OSTREVANE_SOURCE_DIR)).filePath(relativa);
#else
    return entorno::fuente(relativa);
#endif
}

// Each test starts like a program start in its own folder, with the clock
// and the upgrade's places as the test sets them.
class CarpetaDatos : public ::testing::Test {
protected:
    void SetUp() override {
        confGralEstado().reinicia();
        confGralEstado().fijaCarpetaPrograma(entorno::carpetaPrueba());
        Basico::fijaHoy(QDate());
        esquema::quitaPasos();
    }
    void TearDown() override {
        confGralEstado().reinicia();
        Basico::fijaHoy(QDate());
        esquema::quitaPasos();
    }
};

// The same, with the shared module's run state reset before and after.
class CarpetaEstado : public CarpetaDatos {
protected:
    void SetUp() override {
        CarpetaDatos::SetUp();
        Basico::reiniciaEstado();
    }
    void TearDown() override {
        Basico::reiniciaEstado();
        CarpetaDatos::TearDown();
    }
};

inline QString ruta(const QString& nombre) {
    return entorno::ruta(nombre);
}

// The files shipped beside the program (share/), as an installation has them.
inline void copiaFicherosEnviados() {
    const QDir share(fuente(QStringLiteral("share")));
    for (const QString& f : share.entryList(QDir::Files))
        QFile::copy(share.filePath(f), ruta(f));
}

inline void copiaPlantilla() {
    QFile::copy(fuente(QStringLiteral("share/Blanco.mdb")), ruta(QStringLiteral("Blanco.mdb")));
}

// Another station holding a database of the folder whole while it lives
// (its exclusive lock: neither reads nor writes get through).
struct OtroPuestoExclusivo {
    db::Base base;
    explicit OtroPuestoExclusivo(const QString& nombre) : base(entorno::ruta(nombre)) {
        EXPECT_TRUE(base.ejecuta(QStringLiteral("BEGIN EXCLUSIVE")));
    }
    ~OtroPuestoExclusivo() { (void)base.ejecuta(QStringLiteral("ROLLBACK")); }
};

inline QStringList ficheros() {
    return QDir(entorno::carpetaPrueba()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Makes a file of the data folder look last written `minutos` ago (a
// scratch file some run left behind).
inline bool envejece(const QString& nombre, int minutos) {
    QFile f(ruta(nombre));
    return f.open(QIODevice::ReadWrite) &&
           f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-60LL * minutos), QFileDevice::FileModificationTime);
}

// A small file of the data folder with that content.
inline bool escribeFichero(const QString& nombre, const QByteArray& contenido) {
    QFile f(ruta(nombre));
    return f.open(QIODevice::WriteOnly) && f.write(contenido) == contenido.size();
}

inline QByteArray huella(const QString& nombre) {
    QFile f(ruta(nombre));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

inline db::Base abre(const QString& nombre) {
    return db::Base(ruta(nombre));
}

// The steps SQLite plans for `sql` (EXPLAIN QUERY PLAN), one a line.
inline QString plan(db::Base& base, const QString& sql) {
    QStringList pasos;
    for (const db::Fila& f : base.consulta(QStringLiteral("EXPLAIN QUERY PLAN ") + sql))
        pasos << f.texto(QStringLiteral("detail"));
    return pasos.join(u'\n');
}

inline QString volcado(const QString& nombre) {
    db::Base b = abre(nombre);
    return b.estaAbierta() ? db::volcadoEsquema(b) : QString();
}

// A database made by hand with the given tables (an older installation).
inline void creaBase(const QString& nombre, const QList<db::Tabla>& tablas) {
    db::Base b = db::Base::crea(ruta(nombre));
    ASSERT_TRUE(b.estaAbierta()) << b.ultimoError().toStdString();
    db::Transaccion tr(b);
    // As the creators make them: with their indexes and key columns.
    const db::Fallos f = esquema::creaTablas(b, tablas);
    ASSERT_TRUE(f.isEmpty()) << f.first().sql.toStdString() << ": " << f.first().error.toStdString();
    ASSERT_TRUE(tr.commit());
}

inline bool tieneColumna(db::Base& b, const QString& tabla, const QString& columna) {
    return !b.nombreColumna(tabla, columna).isEmpty();
}

inline QString tipoColumna(db::Base& b, const QString& tabla, const QString& columna) {
    for (const db::InfoColumna& c : b.columnas(tabla))
        if (c.nombre.compare(columna, Qt::CaseInsensitive) == 0)
            return c.tipo;
    return {};
}

// "Tabla.Columna" of every column of `tablas` that the database lacks.
inline QStringList faltan(db::Base& b, const QList<db::Tabla>& tablas) {
    QStringList r;
    for (const db::Tabla& t : tablas)
        for (const db::Columna& c : t.columnas)
            if (!tieneColumna(b, t.nombre, c.nombre))
                r.append(t.nombre + u'.' + c.nombre);
    return r;
}

inline void anade(QList<db::Tabla>& a, const esquema::Cambios& cambios) {
    for (const esquema::Cambio& c : cambios)
        a.append(c.tabla);
}

// What the rest of the system finds in a year database: the current set,
// every column the upgrade adds, and the tables only the upgrade makes.
inline QList<db::Tabla> esquemaCompletoAno() {
    QList<db::Tabla> t = esquema::anoActual();
    for (const esquema::Cambios* c : {&esquema::anoSeries(), &esquema::anoCuentaBancaria(),
                                      &esquema::anoNivelPrecios(), &esquema::anoGarantia(), &esquema::anoMaterial(),
                                      &esquema::anoAgenda()})
        anade(t, *c);
    for (const esquema::Cambio& c : esquema::anoActualiza())
        if (c.clase == esquema::Cambio::Clase::AnadirColumnas)
            t.append(c.tabla);
    return t;
}

// The same for the master database; with or without what the steps of the
// later folders add.
inline QList<db::Tabla> esquemaCompletoVentas(bool conOtrasCarpetas = true) {
    QList<db::Tabla> t = esquema::ventasBase();
    for (const esquema::Cambios* c : {&esquema::ventasSeries(), &esquema::ventasActualiza(),
                                      &esquema::ventasCuentaBancaria(), &esquema::ventasCodigoProveedor()})
        anade(t, *c);
    if (conOtrasCarpetas)
        for (const esquema::Cambios* c :
             {&esquema::ventasMaterial(), &esquema::ventasNivelPrecios(), &esquema::ventasPreciosTicket()})
            anade(t, *c);
    t.append({QStringLiteral("Clientes"), {esquema::copiaCuenta()}});
    return t;
}

inline QStringList textos(db::Base& b, const QString& sql) {
    QStringList r;
    for (const db::Fila& f : b.consulta(sql))
        r.append(f.esNulo(0) ? QStringLiteral("<Null>") : f.valor(0).toString());
    return r;
}

inline qlonglong cuenta(db::Base& b, const QString& tabla) {
    return b.consultaValor(QStringLiteral("SELECT COUNT(*) FROM ") + tabla).toLongLong();
}

}  // namespace prueba
