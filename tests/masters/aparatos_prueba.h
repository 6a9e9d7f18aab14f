#pragma once
// What the tests of the appliance register share: a data folder whose
// Aparatos.mdb the real schema code made and upgraded, and rows written
// straight into it.

#include "tests/core/datos_prueba.h"

#include "core/datos/esquema_aplica.h"
#include "core/datos/esquema_catalogo.h"

namespace prueba {

class RegistroAparatos : public CarpetaDatos {
protected:
    void SetUp() override {
        CarpetaDatos::SetUp();
        creaBase(QStringLiteral("Aparatos.mdb"), {esquema::aparatos()});
        db::Base a = abre(QStringLiteral("Aparatos.mdb"));
        esquema::aplica(a, esquema::aparatosActualiza());
        esquema::aplica(a, esquema::aparatosGarantia());
    }

    // A row of Aparatos: client, serial, family, brand, model, revision
    // ("yyyymmdd"), warranty; an empty text is Null. Its rowid.
    static qlonglong aparato(const QString& cliente, const QString& serie, const QString& tipo = {},
                             const QString& marca = {}, const QString& modelo = {}, const QString& revision = {},
                             const QString& garantia = {}) {
        db::Base a = abre(QStringLiteral("Aparatos.mdb"));
        db::Parametros p;
        for (const QString& v : {cliente, serie, tipo, marca, modelo, revision, garantia})
            p << (v.isEmpty() ? QVariant() : QVariant(v));
        EXPECT_TRUE(a.ejecuta(QStringLiteral("INSERT INTO Aparatos (Cliente, NSerie, Tipo, Marca, Modelo, Revision, "
                                             "FGarantia) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                              p))
            << a.ultimoError().toStdString();
        return a.ultimoId();
    }

    // Every row, "Cliente|NSerie|Tipo|Marca|Modelo|Revision|FGarantia" with
    // "<Null>" for Null, in rowid order.
    static QStringList filas() {
        db::Base a = abre(QStringLiteral("Aparatos.mdb"));
        QStringList r;
        for (const db::Fila& f : a.consulta(QStringLiteral(
                 "SELECT Cliente, NSerie, Tipo, Marca, Modelo, Revision, FGarantia FROM Aparatos ORDER BY rowid"))) {
            QStringList c;
            for (int i = 0; i < f.columnas(); ++i)
                c << (f.esNulo(i) ? QStringLiteral("<Null>") : f.valor(i).toString());
            r << c.join(u'|');
        }
        return r;
    }
};

}  // namespace prueba
