#pragma once
// What the listing tests share: a data folder made by the real schema code
// (prueba::Articulos: Ventas.mdb with the till prices, today 02/03/2026),
// rows written straight into the tables, a locator grid of keys, and
// readers of the recorded listing.

#include "tests/masters/articulos_prueba.h"

#include "platform/db/texto_es.h"
#include "platform/grid/rejilla.h"
#include "platform/printer/documento.h"
#include "platform/printer/impresora_prueba.h"
#include "platform/ui/dialogos_guion.h"
#include "reports/listados/listado.h"

#include <QStringList>

namespace prueba {

class Listados : public Articulos {
protected:
    void TearDown() override {
        Basico::reiniciaEstado();
        Articulos::TearDown();
    }

    // A row of `tabla` with these columns.
    static void inserta(const QString& tabla, const QStringList& columnas, const db::Parametros& valores) {
        db::Base v = ventas();
        QStringList nombres, marcas;
        for (const QString& c : columnas) {
            nombres << db::comillas(c);
            marcas << QStringLiteral("?");
        }
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(tabla, nombres.join(u','), marcas.join(u',')),
                              valores))
            << v.ultimoError().toStdString();
    }

    // A locator's grid: titles in row 0, the keys in column 1.
    static void llena(Rejilla& g, const QStringList& claves) {
        g.setCols(3);
        g.setRows(int(claves.size()) + 1);
        g.setFixedRows(1);
        g.setTextMatrix(0, 1, QStringLiteral("Clave"));
        for (int i = 0; i < claves.size(); ++i)
            g.setTextMatrix(i + 1, 1, claves.at(i));
    }

    // Only boxes `marcados` ticked.
    static listados::SeleccionCampos solo(std::initializer_list<int> marcados) {
        listados::SeleccionCampos s;
        for (int k : marcados)
            s.valores[size_t(k)] = 1;
        return s;
    }
    static listados::SeleccionCampos todos() {
        listados::SeleccionCampos s;
        s.valores.fill(1);
        return s;
    }

    // The texts of one recorded page, in drawing order, trimmed (a wrapped
    // cell's words keep their blank, a filter caption ends in one).
    static QStringList textos(const impresion::Pagina& p) {
        QStringList r;
        for (const impresion::Operacion& o : p.operaciones)
            if (o.tipo == impresion::TipoOperacion::Texto && !o.texto.isEmpty())
                r << o.texto.trimmed();
        return r;
    }
    // The pages of the one document recorded.
    static const std::vector<impresion::Pagina>& paginas(impresion::ImpresoraDePrueba& p) {
        EXPECT_EQ(p.grabacion().documentos().size(), 1u);
        static const std::vector<impresion::Pagina> ninguna;
        return p.grabacion().documentos().empty() ? ninguna : p.grabacion().documentos().front().paginas;
    }
    // The title a page carries (the text ending in a strip letter), or "".
    static QString titulo(const impresion::Pagina& p) {
        for (const QString& t : textos(p))
            if (t.startsWith(QStringLiteral("Ostrevane - ")))
                return t;
        return QString();
    }
    static const impresion::Operacion* texto(const impresion::Pagina& p, const QString& t) {
        for (const impresion::Operacion& o : p.operaciones)
            if (o.tipo == impresion::TipoOperacion::Texto && o.texto == t)
                return &o;
        return nullptr;
    }
};

}  // namespace prueba
