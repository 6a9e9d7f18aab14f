#pragma once
// What the article tests share: a data folder whose Ventas.mdb and
// NivelesP.mdb are made by the real creator and login steps, the currency
// and tax globals of a shop with two article decimals and 21 % tax, and
// small writers and readers of Arts and NivelesP rows.

#include "core/datos/actualiza.h"
#include "core/datos/bases.h"
#include "core/datos/paso_series.h"
#include "masters/comun/actualiza_maestros.h"
#include "masters/comun/monedas.h"
#include "tests/core/datos_prueba.h"

#include <QVariant>

namespace prueba {

class Articulos : public CarpetaEstado {
protected:
    void SetUp() override {
        CarpetaEstado::SetUp();
        Basico::fijaHoy(QDate(2026, 3, 2));
        ASSERT_TRUE(entorno::plantilla(QStringLiteral("articulos"), [] {
            ASSERT_TRUE(Basico::Crea_Ventas());
            Basico::Actualiza_Series();
            {
                db::Base v = abre(QStringLiteral("Ventas.mdb"));
                ASSERT_TRUE(v.estaAbierta());
                esquema::actualizaVentas(v);
                esquema::aplica(v, esquema::ventasPreciosTicket());
                ASSERT_TRUE(esquema::creaIndices(v, esquema::ventasIndicesActualiza()).isEmpty());
            }
            maestros::Actualiza_Nivel_Precios();
        }));
        decimales(2);
        Basico::Moneda_Trabajo = QStringLiteral("1");
        Basico::Tipos_Impuestos[1] = 21;
        Basico::Nombre_Moneda1 = QStringLiteral("Euro");
        Basico::Nombre_Moneda2 = QStringLiteral("Euro");
    }
    void TearDown() override {
        monedas::olvida();
        CarpetaEstado::TearDown();
    }

    // money.jpg with that many article decimals for both currencies.
    static void decimales(int n) {
        monedas::AjustesMonedas m = monedas::AjustesMonedas::deUnaMoneda(QStringLiteral("Euro"), QStringLiteral("€"), n, 2);
        m.trabajo = QStringLiteral("1");
        ASSERT_TRUE(m.guarda());
        monedas::olvida();
    }

    static db::Base ventas() { return abre(QStringLiteral("Ventas.mdb")); }
    static db::Base niveles() { return abre(QStringLiteral("NivelesP.mdb")); }

    // A row of Arts written directly, as another program would.
    static void fila(const QVariant& cint, const QVariant& codigo, const QVariant& concepto = QVariant(),
                     const QString& otras = QString(), const db::Parametros& valores = {}) {
        db::Base v = ventas();
        const QString sql = QStringLiteral("INSERT INTO Arts (CInt, CBarras, Concepto") +
                            (otras.isEmpty() ? QString() : QStringLiteral(", ") + otras) + QStringLiteral(") VALUES (?, ?, ?") +
                            QStringLiteral(", ?").repeated(valores.size()) + QStringLiteral(")");
        ASSERT_TRUE(v.ejecuta(sql, db::Parametros{cint, codigo, concepto} + valores)) << v.ultimoError().toStdString();
    }
    static QVariant valor(const QString& sql, const db::Parametros& p = {}) {
        db::Base v = ventas();
        return v.consultaValor(sql, p);
    }
    static QStringList nivelesDe(qint64 cint) {
        db::Base n = niveles();
        QStringList r;
        for (const db::Fila& f :
             n.consulta(QStringLiteral("SELECT Nivel, PBase, PBaseImp FROM NivelesP WHERE CInt = ? ORDER BY Nivel"), {cint}))
            r << QStringLiteral("%1:%2/%3").arg(f.entero(QStringLiteral("Nivel"))).arg(f.real(QStringLiteral("PBase")))
                     .arg(f.real(QStringLiteral("PBaseImp")));
        return r;
    }
};

}  // namespace prueba
