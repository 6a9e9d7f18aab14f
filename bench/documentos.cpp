// ostrevane-bench documentos DIR --documentos N --lineas L: the document
// save and load the window calls. 1,000 articles with stock tracked, each
// at 100,000 units, then N invoices of L lines saved one by one through
// almacen::guarda (one unit of work over Ventas.mdb, the year database and
// Aparatos.mdb) and each loaded back through almacen::carga. Each takes the
// number the window proposes (the counter's next), or --numero K. --previas P
// fills this year's file with P generated invoices first (when it has none),
// numbered 1 to P with the counter at P, as the shop that made them has it;
// --ficheros F puts F other files in the folder. In turn with those saves,
// ten of each, the same header, lines and stock written straight through
// the SQLite API, in one transaction with its statements prepared once
// (guarda_sqlite), as the baseline of the same run: a slow spell of a
// shared machine falls on both sides alike, as in the other figures.

#include "app/programa.h"
#include "bench/bench.h"
#include "bench/generador.h"
#include "core/basico/estado.h"
#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "core/datos/rutas.h"
#include "documents/almacen/almacen_documento.h"
#include "documents/documento/calculos_documento.h"
#include "documents/numeracion/contadores.h"
#include "masters/tecnicos/perfiles.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/texto_es.h"
#include "platform/db/transaccion.h"
#include "platform/files/ficheros.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <sqlite3.h>
#include <vector>

namespace {

constexpr int kArticulos = 1000;
constexpr double kExistencias = 100000;

int error(const QString& texto) {
    std::fprintf(stderr, "documentos: %s\n", qPrintable(texto));
    bench::informaDialogos();
    return 1;
}

// The baseline: a plain program on the SQLite API opening the same files
// and writing the invoice's header, its lines and their stock in one
// transaction, each statement prepared once. The rows are taken out again afterwards
// (not timed), so the folder is left as the program's saves left it.
class GuardaSqlite {
public:
    GuardaSqlite(QString ventas, QString ano) : m_ventas(std::move(ventas)), m_ano(std::move(ano)) {}
    // Opens Ventas.mdb with the year's file attached, as each save does.
    bool abre() {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(m_ventas).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            return false;
        sqlite3_busy_timeout(m_db, 5000);
        // The files' text indexes need our collation and es_clave().
        return db::registraFuncionesEspanol(m_db) == SQLITE_OK &&
               ejecuta(("ATTACH DATABASE '" + QFile::encodeName(m_ano).replace('\'', "''") + "' AS a").constData());
    }
    ~GuardaSqlite() { sqlite3_close_v2(m_db); }
    QString error() const { return QString::fromUtf8(sqlite3_errmsg(m_db)); }

    // One save, timed from the opening of the files; false on any failure.
    bool guarda(const documentos::Documento& d, double* ms) {
        QElapsedTimer reloj;
        reloj.start();
        if (!abre() || !ejecuta("BEGIN IMMEDIATE"))
            return false;
        m_numero = 0;
        {
            Sentencia mayor(m_db, "SELECT MAX(Numero) FROM a.GralFact");
            if (!mayor.s || sqlite3_step(mayor.s) != SQLITE_ROW)
                return falla();
            m_numero = sqlite3_column_int64(mayor.s, 0) + 1;
        }
        Sentencia cabecera(m_db, "INSERT INTO a.GralFact (Numero, Fecha, Serie, Cliente, Calle, CPostal, TotalMon1, "
                                 "TotalMon2, Iva, Importe, Pago) VALUES (?, ?, '', ?, ?, ?, ?, ?, ?, ?, '1')");
        Sentencia linea(m_db, "INSERT INTO a.DetFact (CBarras, Concepto, Cantidad, PVPMon1, PVPMon2, Dto, Numero, "
                              "Serie, TotalMon1, TotalMon2, NSerie) VALUES (?, ?, ?, ?, ?, '0', ?, '', ?, ?, '')");
        const QByteArray stockSql = ("UPDATE Arts SET Existencias = COALESCE(Existencias, 0) - ? WHERE " +
                                     db::expresionClave(QStringLiteral("CBarras")) + " = ? AND calmacen <> 0")
                                        .toUtf8();
        Sentencia stock(m_db, stockSql.constData());
        if (!cabecera.s || !linea.s || !stock.s)
            return falla();
        sqlite3_bind_int64(cabecera.s, 1, m_numero);
        texto(cabecera.s, 2, Basico::hoy().toString(Qt::ISODate));
        texto(cabecera.s, 3, d.tercero.Nombre);
        texto(cabecera.s, 4, d.tercero.Calle);
        texto(cabecera.s, 5, d.tercero.CPostal);
        sqlite3_bind_double(cabecera.s, 6, d.totales.total);
        sqlite3_bind_double(cabecera.s, 7, d.totales.total / 166.386);
        sqlite3_bind_double(cabecera.s, 8, d.porcIva);
        sqlite3_bind_double(cabecera.s, 9, d.totales.base);
        if (sqlite3_step(cabecera.s) != SQLITE_DONE)
            return falla();
        for (const documentos::LineaArticulo& l : d.lineas) {
            texto(linea.s, 1, l.codigo);
            texto(linea.s, 2, l.concepto);
            texto(linea.s, 3, l.unidades);
            texto(linea.s, 4, l.precio);
            texto(linea.s, 5, l.precio);
            sqlite3_bind_int64(linea.s, 6, m_numero);
            texto(linea.s, 7, l.total);
            texto(linea.s, 8, l.total);
            if (sqlite3_step(linea.s) != SQLITE_DONE)
                return falla();
            sqlite3_reset(linea.s);
            sqlite3_bind_double(stock.s, 1, l.unidadesValor());
            texto(stock.s, 2, db::pliega(l.codigo));
            if (sqlite3_step(stock.s) != SQLITE_DONE)
                return falla();
            sqlite3_reset(stock.s);
        }
        if (!ejecuta("COMMIT"))
            return falla();
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        *ms = double(reloj.nsecsElapsed()) / 1e6;
        return abre();
    }

    // Takes the rows of the last save out again, stock given back.
    bool deshace(const documentos::Documento& d) {
        if (!ejecuta("BEGIN IMMEDIATE"))
            return false;
        const QByteArray stockSql = ("UPDATE Arts SET Existencias = Existencias + ? WHERE " +
                                     db::expresionClave(QStringLiteral("CBarras")) + " = ? AND calmacen <> 0")
                                        .toUtf8();
        Sentencia stock(m_db, stockSql.constData());
        if (!stock.s)
            return falla();
        for (const documentos::LineaArticulo& l : d.lineas) {
            sqlite3_bind_double(stock.s, 1, l.unidadesValor());
            texto(stock.s, 2, db::pliega(l.codigo));
            if (sqlite3_step(stock.s) != SQLITE_DONE)
                return falla();
            sqlite3_reset(stock.s);
        }
        for (const char* sql : {"DELETE FROM a.DetFact WHERE Numero = ?", "DELETE FROM a.GralFact WHERE Numero = ?"}) {
            Sentencia borra(m_db, sql);
            if (!borra.s)
                return falla();
            sqlite3_bind_int64(borra.s, 1, m_numero);
            if (sqlite3_step(borra.s) != SQLITE_DONE)
                return falla();
        }
        return ejecuta("COMMIT") || falla();
    }

private:
    struct Sentencia {
        sqlite3_stmt* s = nullptr;
        Sentencia(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
        ~Sentencia() { sqlite3_finalize(s); }
    };
    bool ejecuta(const char* sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    bool falla() {
        const QString e = error();
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        std::fprintf(stderr, "guarda_sqlite: %s\n", qPrintable(e));
        return false;
    }
    static void texto(sqlite3_stmt* s, int i, const QString& t) {
        const QByteArray b = t.toUtf8();
        sqlite3_bind_text(s, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    QString m_ventas;
    QString m_ano;
    sqlite3* m_db = nullptr;
    qint64 m_numero = 0;
};

int ejecuta(const QStringList& args) {
    if (args.isEmpty() || args.first().startsWith(QStringLiteral("--")))
        return error(QStringLiteral("falta la carpeta"));
    int n = 100;
    int lineas = 50;
    int previas = 0;
    int ficheros = 0;
    int numero = 0;
    if (!bench::opcionEntera(args, QStringLiteral("documentos"), n, &n) ||
        !bench::opcionEntera(args, QStringLiteral("lineas"), lineas, &lineas) ||
        !bench::opcionEntera(args, QStringLiteral("previas"), previas, &previas) ||
        !bench::opcionEntera(args, QStringLiteral("ficheros"), ficheros, &ficheros) ||
        !bench::opcionEntera(args, QStringLiteral("numero"), numero, &numero))
        return 2;
    // Absolute: the start makes the data folder the current one.
    const QString carpeta = QDir(args.first()).absolutePath();
    bench::instalaDialogos();
    programa::prepara();
    QString fallo;
    if (!generador::carpetaConArticulos(carpeta, kArticulos, &fallo))
        return error(fallo);
    {
        db::Base v = Basico::abreBase(QStringLiteral("Ventas.mdb"));
        if (!v.ejecuta(QStringLiteral("UPDATE Arts SET calmacen = 1, Existencias = ? WHERE CInt <= ?"),
                       {kExistencias, kArticulos}))
            return error(v.ultimoError());
    }
    const QString fichero = Basico::nombreBaseAno(Basico::anoActual());
    if (previas > 0) {
        db::Base ano = Basico::abreBase(fichero);
        if (ano.consultaValor(QStringLiteral("SELECT COUNT(*) FROM GralFact")).toLongLong() == 0) {
            db::Transaccion tr(ano);
            const int esteAno = Basico::anoActual();
            const QDate hoy = Basico::hoy();
            if (!generador::llenaDocumentos(
                    ano, previas,
                    [&](int n) { return generador::facturaDelAno(esteAno, n, previas, hoy, 1000, kArticulos); },
                    &fallo))
                return error(fallo);
            if (!tr.commit())
                return error(ano.ultimoError());
        }
        db::Base v = Basico::abreBase(QStringLiteral("Ventas.mdb"));
        if (auto r = filasContadores::subeContador(v, previas, QStringLiteral("Fact"), QString("")); !r)
            return error(r.completo());
    }
    if (!bench::creaFicheros(carpeta, ficheros))
        return 1;
    Basico::Moneda_Trabajo = QStringLiteral("1");
    Basico::Cambio_Monedas = 166.386;
    frmVendedores::iniciaSinUsuarios();

    std::printf("# %d facturas de %d líneas sobre %d artículos con stock, en %s con %d previas, %d ficheros más\n",
                n, lineas, kArticulos, qPrintable(fichero), previas, ficheros);
    std::vector<double> tGuarda;
    std::vector<double> tSqlite;
    QList<qint64> numeros;
    quint64 listados = 0;
    // Opened after the program's first saves, as the year's file is theirs to make.
    std::unique_ptr<GuardaSqlite> plano;
    constexpr int kTanda = 10;
    for (int desde = 0; desde < n; desde += kTanda) {
        const int hasta = std::min(n, desde + kTanda);
        const quint64 listadosAntes = ficheros::lecturasDeCarpetas();
        for (int i = desde; i < hasta; ++i) {
            documentos::Documento d = generador::factura(1 + i % 100, i * lineas, lineas, kArticulos, true);
            d.numero = numero > 0 ? numero : almacen::Siguiente_Numero(d.tipo, d.serie);
            QElapsedTimer reloj;
            reloj.start();
            const almacen::Guardado g = almacen::guarda(d, {-1, Basico::anoActual()});
            tGuarda.push_back(double(reloj.nsecsElapsed()) / 1e6);
            if (!g.resultado)
                return error(g.resultado.completo());
            numeros.append(g.numero);
        }
        listados += ficheros::lecturasDeCarpetas() - listadosAntes;
        if (!plano) {
            plano = std::make_unique<GuardaSqlite>(Basico::Ruta_Fichero(QStringLiteral("Ventas.mdb")),
                                                   Basico::Ruta_Fichero(fichero));
            if (!plano->abre())
                return error(QStringLiteral("guarda_sqlite: ") + plano->error());
        }
        for (int i = desde; i < hasta; ++i) {
            const documentos::Documento d = generador::factura(1 + i % 100, i * lineas, lineas, kArticulos, true);
            double ms = 0;
            if (!plano->guarda(d, &ms) || !plano->deshace(d))
                return error(QStringLiteral("guarda_sqlite falló"));
            tSqlite.push_back(ms);
        }
    }
    plano.reset();
    std::vector<double> tCarga;
    for (qint64 numero : numeros) {
        QElapsedTimer reloj;
        reloj.start();
        const almacen::Carga c = almacen::carga(documentos::Tipo::Fact, 1, Basico::anoActual(), QString(""), numero);
        tCarga.push_back(double(reloj.nsecsElapsed()) / 1e6);
        if (!c.encontrado || c.doc.lineas.size() != lineas)
            return error(QStringLiteral("la factura %1 no se leyó entera").arg(numero));
    }
    bench::informa(QStringLiteral("guarda"), bench::mediana(tGuarda));
    bench::informa(QStringLiteral("carga"), bench::mediana(tCarga));
    bench::informa(QStringLiteral("guarda_sqlite"), bench::mediana(tSqlite));
    std::printf("listados_carpeta: %llu\n", static_cast<unsigned long long>(listados));
    std::printf("documentos: %lld\n", static_cast<long long>(numeros.size()));
    bench::informaDialogos();
    return 0;
}

const bench::Registro registro({QStringLiteral("documentos"),
                                QStringLiteral("DIR [--documentos 100] [--lineas 50] [--previas 0] [--ficheros 0] [--numero K]: "
                                               "guardado y carga de facturas con stock, una a una, y el mismo "
                                               "guardado hecho con SQLite solo"),
                                &ejecuta});

}  // namespace
