#pragma once
// What the numbering tests share: a data folder whose Ventas.mdb is made by
// the real creator and login steps (base tables, the series step, the
// master-database upgrade), and small readers and writers of its Contadores
// and Series rows.

#include "core/datos/actualiza.h"
#include "core/datos/bases.h"
#include "core/datos/paso_series.h"
#include "tests/core/datos_prueba.h"

#include <QVariant>

namespace prueba {

// Null shows as "<Null>", so a missing series is told apart from "".
inline QString textoDe(const QVariant& v) {
    return v.isValid() ? v.toString() : QStringLiteral("<Null>");
}

class Numeracion : public CarpetaDatos {
protected:
    void SetUp() override {
        CarpetaDatos::SetUp();
        ASSERT_TRUE(entorno::plantilla(QStringLiteral("numeracion"), [] {
            ASSERT_TRUE(Basico::Crea_Ventas());
            Basico::Actualiza_Series();
            db::Base v = ventas();
            ASSERT_TRUE(v.estaAbierta());
            esquema::actualizaVentas(v);
            esquema::aplica(v, esquema::ventasPreciosTicket());  // the columns of the indexes below
            ASSERT_TRUE(esquema::creaIndices(v, esquema::ventasIndicesActualiza()).isEmpty());
        }));
    }

    static db::Base ventas() { return abre(QStringLiteral("Ventas.mdb")); }

    // "key|series|counter" of every row of Contadores, in table order.
    static QStringList contadores() {
        db::Base v = ventas();
        QStringList r;
        for (const db::Fila& f :
             v.consulta(QStringLiteral("SELECT Nombre_Form, Serie, Contador FROM Contadores ORDER BY rowid")))
            r.append(textoDe(f.valor(0)) + u'|' + textoDe(f.valor(1)) + u'|' + textoDe(f.valor(2)));
        return r;
    }
    // The counter of the first row of the key and series ("" series: the
    // blank one), or Null.
    static QVariant contador(const QString& clave, const QString& serie) {
        db::Base v = ventas();
        return v.consultaValor(
            QStringLiteral("SELECT Contador FROM Contadores WHERE Nombre_Form = ? AND Serie = ? ORDER BY rowid"),
            {clave, serie});
    }
    static void vaciaContadores() {
        db::Base v = ventas();
        ASSERT_TRUE(v.ejecuta(QStringLiteral("DELETE FROM Contadores")));
    }
    static void anadeContador(const QString& clave, const QVariant& serie, const QVariant& valor) {
        db::Base v = ventas();
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Contadores (Nombre_Form, Serie, Contador) VALUES (?, ?, ?)"),
                              {clave, serie, valor}))
            << v.ultimoError().toStdString();
    }

    // "series|default|print" of every row of Series, in table order.
    static QStringList filasSeries() {
        db::Base v = ventas();
        QStringList r;
        for (const db::Fila& f : v.consulta(QStringLiteral("SELECT Serie, Defecto, Imprimir FROM Series ORDER BY rowid")))
            r.append(textoDe(f.valor(0)) + u'|' + textoDe(f.valor(1)) + u'|' + textoDe(f.valor(2)));
        return r;
    }
    // Replaces the series table: each item "series|default|print".
    static void fijaSeries(const QStringList& filas) {
        db::Base v = ventas();
        ASSERT_TRUE(v.ejecuta(QStringLiteral("DELETE FROM Series")));
        for (const QString& fila : filas) {
            const QStringList p = fila.split(u'|');
            ASSERT_EQ(p.size(), 3) << fila.toStdString();
            ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Series (Serie, Defecto, Imprimir) VALUES (?, ?, ?)"),
                                  {p[0], p[1].toInt(), p[2].toInt()}));
        }
    }
};

}  // namespace prueba
