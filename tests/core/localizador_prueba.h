/*
 * Gives the locator tests a Ventas.mdb with rows they choose and one way to search it. SetUp makes
 * the base, anade or anadeMuchos fill Arts, and codigos runs a search with descripcion() and
 * returns the codes found. The helpers are static and open the base anew through ventas(), so they
 * share no connection, only the file. descripcion() touches no base and also serves tests without
 * the fixture.
 */
#pragma once
// What the locator tests share: a data folder whose Ventas.mdb is made by
// the real creator and login upgrade, a few articles written into it, and a
// small locator description over Arts (not the article locator's own: the
// generic part is tested on its own terms).

#include "core/datos/actualiza.h"
#include "core/datos/bases.h"
#include "core/dialogos/localizador.h"
#include "platform/grid/rejilla.h"
#include "tests/core/datos_prueba.h"

namespace prueba {

class Localizador : public CarpetaEstado {
protected:
    void SetUp() override {
        CarpetaEstado::SetUp();
        // An ASSERT inside the lambda leaves only the lambda, so the result of plantilla is
        // asserted as well to stop SetUp. The base is created first and then upgraded through an
        // open connection.
        ASSERT_TRUE(entorno::plantilla(QStringLiteral("localizador"), [] {
            ASSERT_TRUE(Basico::Crea_Ventas());
            db::Base v = abre(QStringLiteral("Ventas.mdb"));
            ASSERT_TRUE(v.estaAbierta());
            ASSERT_TRUE(esquema::actualizaBaseVentas(v));
        }));
    }

public:
    static db::Base ventas() { return abre(QStringLiteral("Ventas.mdb")); }

    struct Art {
        int cint;
        const char* barras;
        const char* referencia;
        const char* concepto;
        const char* marca;
    };
    // Existencias is derived as 1.5 times the number, so article 1 has 1.5 and article 2 has 3. A
    // failed insert ends this function, not the calling test, which goes on but is marked as
    // failed.
    static void anade(std::initializer_list<Art> arts) {
        db::Base v = ventas();
        for (const Art& a : arts)
            ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Arts (CInt, CBarras, Referencia, Concepto, Marca, "
                                                 "Existencias) VALUES (?, ?, ?, ?, ?, ?)"),
                                  {a.cint, QString::fromUtf8(a.barras), QString::fromUtf8(a.referencia),
                                   QString::fromUtf8(a.concepto), QString::fromUtf8(a.marca), a.cint * 1.5}))
                << v.ultimoError().toStdString();
    }
    static void anadeMuchos(int n) {
        db::Base v = ventas();
        // All inserts share one transaction, and a failed one returns before the commit. Codes and
        // concepts are padded to four digits, C0007 and "Artículo 0007", so up to 9999 their text
        // order is the numeric order.
        db::Transaccion t(v);
        for (int i = 1; i <= n; ++i)
            ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Arts (CInt, CBarras, Concepto) VALUES (?, ?, ?)"),
                                  {i, QStringLiteral("C%1").arg(i, 4, 10, QChar(u'0')),
                                   QStringLiteral("Artículo %1").arg(i, 4, 10, QChar(u'0'))}));
        ASSERT_TRUE(t.commit());
    }

    // Concept, code or supplier reference, and brand; CInt hidden.
    static localizador::Descripcion descripcion() {
        using localizador::Modo;
        localizador::Descripcion d;
        d.tabla = QStringLiteral("Arts");
        d.clave = QStringLiteral("CInt");
        d.claves = {QStringLiteral("CBarras")};
        d.ordenes = {QStringLiteral("Concepto"), QStringLiteral("CBarras")};
        // The order matters to the tests: cell 0 is CInt, read although its width is 0, and cell 1
        // is CBarras, which codigos returns.
        d.columnas = {{QStringLiteral("CInt"), QString(), 0},
                      {QStringLiteral("CBarras"), QStringLiteral("Código"), 1500},
                      {QStringLiteral("Concepto"), QStringLiteral("Concepto"), localizador::kAnchoResto},
                      {QStringLiteral("Existencias"), QStringLiteral("Existencias"), 1075, Rejilla::DerechaCentro}};
        // The typed texts are matched to these boxes by position: 0 concept, 1 code or reference,
        // 2 brand, 3 code prefix. Two conditions in one box are alternatives, while different
        // boxes must all hold.
        d.filtros = {
            {QStringLiteral("cmbConcepto"), QStringLiteral("Co&ncepto:"), QStringLiteral("Concepto: "),
             {{QStringLiteral("Concepto"), Modo::Contiene}}},
            {QStringLiteral("cmbCodigo"), QStringLiteral("&Cód./Ref.:"), QStringLiteral("Código: "),
             {{QStringLiteral("CBarras"), Modo::Igual}, {QStringLiteral("Referencia"), Modo::Contiene}}},
            {QStringLiteral("cmbMarca"), QStringLiteral("&Marca:"), QStringLiteral("Marca: "),
             {{QStringLiteral("Marca"), Modo::Contiene}}, QStringLiteral("SELECT nombre FROM Marca ORDER BY nombre")},
            {QStringLiteral("cmbPrefijo"), QStringLiteral("&Prefijo:"), QStringLiteral("Prefijo: "),
             {{QStringLiteral("CBarras"), Modo::Empieza}}},
        };
        d.columnaNombre = QStringLiteral("Concepto");
        d.sinEleccion = QStringLiteral("Ha de seleccionar algún artículo.");
        d.sinBorrado = QStringLiteral("Ha de seleccionar el artículo a eliminar.");
        d.preguntaBorrado = QStringLiteral("¿ Está seguro de eliminar %1 ?");
        return d;
    }

    // The CBarras of the rows the search finds, in order.
    static QStringList codigos(const QStringList& textos, const QString& orden = QStringLiteral("Concepto")) {
        const localizador::Descripcion d = descripcion();
        db::Base v = ventas();
        localizador::Tabla t;
        // A list of texts shorter than the boxes leaves the rest unfiltered, so {} finds every
        // row. A failed search is reported just below and the codes come back empty.
        const db::Resultado r = localizador::busca(v, d, {d.columnas, textos, orden}, &t);
        EXPECT_TRUE(r.ok) << r.completo().toStdString();
        QStringList c;
        for (int f = 0; f < t.filas(); ++f)
            c.append(t.celda(f, 1));
        return c;
    }
};

}  // namespace prueba
