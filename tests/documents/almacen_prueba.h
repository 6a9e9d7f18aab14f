/*
 * Gives storage tests a ready set of databases and the calls to fill and inspect them. SetUp
 * builds the files on top of Numeracion and fixes the Basico globals, so a test can start straight
 * away with articles and documents. Lines and documents are made in memory, guarda hands them to
 * the storage code, and the query helpers read the result back from a year file. The database
 * helpers open their own connection on each call, so they share only the files.
 */
#pragma once
// What the document storage tests share: a data folder made by the real
// creators (Ventas.mdb with the login upgrade, the year files 2025 and
// 2026, Aparatos.mdb), today fixed in 2026, no users (every right), and
// small builders and readers of documents, articles and rows.

#include "core/basico/estado.h"
#include "documents/almacen/almacen_documento.h"
#include "masters/tecnicos/perfiles.h"
#include "platform/db/texto_es.h"
#include "tests/documents/numeracion_prueba.h"

namespace prueba {

class Almacen : public Numeracion {
protected:
    void SetUp() override {
        Numeracion::SetUp();
        Basico::reiniciaEstado();
        // A failed ASSERT inside the lambda leaves only the lambda; SetUp itself stops on what
        // plantilla returns.
        ASSERT_TRUE(entorno::plantilla(QStringLiteral("almacen"), [] {
            copiaPlantilla();
            ASSERT_TRUE(Basico::Crea_Base_Ano(2026));
            ASSERT_TRUE(Basico::Crea_Base_Ano(2025));
            ASSERT_TRUE(Basico::Crea_Aparatos());
        }));
        // The same day as the default date of documento, in the default year of the year-file
        // helpers: change them together.
        Basico::fijaHoy(QDate(2026, 5, 10));
        Basico::Moneda_Trabajo = QStringLiteral("1");
        Basico::Cambio_Monedas = 2;
        frmVendedores::iniciaSinUsuarios();
    }
    void TearDown() override {
        frmVendedores::reiniciaSesion();
        Basico::reiniciaEstado();
        Numeracion::TearDown();
    }

    // CInt is the row count plus one, so the first article in an empty table gets 1; deleting rows
    // in a test could make a number repeat.
    static void articulo(const QString& codigo, const QVariant& existencias, bool controlado = true) {
        db::Base v = ventas();
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Arts (CInt, CBarras, Concepto, Existencias, calmacen) "
                                             "VALUES ((SELECT COUNT(*) + 1 FROM Arts), ?, ?, ?, ?)"),
                              {codigo, QStringLiteral("Artículo ") + codigo, existencias, controlado ? 1 : 0}))
            << v.ultimoError().toStdString();
    }
    static QVariant existencias(const QString& codigo) {
        db::Base v = ventas();
        return v.consultaValor(QStringLiteral("SELECT Existencias FROM Arts WHERE CBarras = ?"), {codigo});
    }

    static documentos::LineaArticulo linea(const QString& codigo, const QString& unidades, const QString& precio = "10") {
        documentos::LineaArticulo l;
        l.codigo = codigo;
        l.concepto = QStringLiteral("Concepto ") + codigo;
        l.unidades = unidades;
        l.precio = precio;
        l.total = QString::number(vb_valor(unidades) * vb_valor(precio));
        return l;
    }
    static double vb_valor(const QString& t) { return t.toDouble(); }

    static documentos::Documento documento(documentos::Tipo tipo, qint64 numero,
                                           const QList<documentos::LineaArticulo>& lineas = {},
                                           const QString& serie = QString(""), const QString& fecha = "10/05/2026") {
        documentos::Documento d;
        d.tipo = tipo;
        d.Corrector = documentos::signoMenus(tipo);
        d.numero = numero;
        d.serie = serie;
        d.fecha = fecha;
        d.lineas = lineas;
        d.tercero.Nombre = QStringLiteral("Cliente de prueba");
        // Set to the same name as the third party, so the document starts with both in agreement.
        d.clienteAplicado = d.tercero.Nombre;
        return d;
    }

    // Saves as new (or as stored number `id` of the window's year 2026).
    static almacen::Guardado guarda(const documentos::Documento& d, qint64 id = -1, int ano = 2026) {
        return almacen::guarda(d, {id, ano});
    }

    static db::Base deAno(int ano = 2026) { return abre(QStringLiteral("%1.mdb").arg(ano)); }

    // The condition goes into the SQL as written, with its placeholders filled from p; an empty
    // one counts the whole table.
    static qlonglong cuenta(const QString& tabla, const QString& donde = QString(), const db::Parametros& p = {},
                            int ano = 2026) {
        db::Base b = deAno(ano);
        return b.consultaValor(QStringLiteral("SELECT COUNT(*) FROM ") + db::comillas(tabla) +
                                   (donde.isEmpty() ? QString() : QStringLiteral(" WHERE ") + donde),
                               p)
            .toLongLong();
    }
    static QVariant valor(const QString& sql, const db::Parametros& p = {}, int ano = 2026) {
        db::Base b = deAno(ano);
        return b.consultaValor(sql, p);
    }
    static void ejecuta(const QString& sql, const db::Parametros& p = {}, int ano = 2026) {
        db::Base b = deAno(ano);
        ASSERT_TRUE(b.ejecuta(sql, p)) << b.ultimoError().toStdString();
    }
};

}  // namespace prueba
