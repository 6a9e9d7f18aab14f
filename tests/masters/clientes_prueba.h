#pragma once
// What the tests of clients and suppliers share: a data folder whose
// Ventas.mdb and CPostal.mdb the real schema code made and upgraded, the
// general configuration's client and supplier options, and rows written
// straight into the tables.

#include "tests/core/datos_prueba.h"

#include "core/ajustes/conf_gral.h"
#include "core/datos/actualiza.h"
#include "core/datos/esquema_catalogo.h"

namespace prueba {

class FicheroClientes : public CarpetaEstado {
protected:
    void SetUp() override {
        CarpetaEstado::SetUp();
        ASSERT_TRUE(entorno::plantilla(QStringLiteral("ventas-clientes"), [] {
            copiaPlantilla();
            ASSERT_TRUE(Basico::aseguraVentas());
            esquema::Actualiza();
            db::Base v = abre(QStringLiteral("Ventas.mdb"));
            esquema::aplica(v, esquema::ventasNivelPrecios());
            ASSERT_TRUE(Basico::Crea_CPostal());
        }));
    }

    // Client codes asked for (or not), autonumbered with that many digits
    // (0: typed by hand), repeated names allowed or not.
    static void configura(bool usaCodigos, int digitos, bool repiteClientes = true, bool repiteProveedores = true) {
        ConfGral c = ConfGral::porDefecto();
        c.fija(2, 1, repiteClientes ? QStringLiteral("0") : QStringLiteral("1"));
        c.fija(2, 2, usaCodigos ? QStringLiteral("1") : QStringLiteral("0"));
        c.fija(2, 3, digitos > 0 ? ConfGral::kAutonumerico : ConfGral::kLibre);
        c.fija(2, 4, QString::number(digitos));
        c.fija(3, 1, repiteProveedores ? QStringLiteral("0") : QStringLiteral("1"));
        ASSERT_TRUE(c.Graba_Conf_Gral());
    }

    static db::Base ventas() { return abre(QStringLiteral("Ventas.mdb")); }

    // The file refuses every new or changed row of the table, as a file the
    // program cannot write would (the tests may run as root, whom file
    // modes do not stop).
    static void rechazaEscrituras(const QString& tabla, const QString& fichero = QStringLiteral("Ventas.mdb")) {
        db::Base b = abre(fichero);
        for (const char* cuando : {"INSERT", "UPDATE"})
            ASSERT_TRUE(b.ejecuta(QStringLiteral("CREATE TRIGGER solo_lectura_%1 BEFORE %1 ON %2 BEGIN "
                                                 "SELECT RAISE(ABORT, 'attempt to write a readonly database'); END")
                                      .arg(QString::fromLatin1(cuando), tabla)))
                << b.ultimoError().toStdString();
    }

    // A row of Clientes with these columns.
    static void cliente(const QStringList& columnas, const db::Parametros& valores) {
        db::Base v = ventas();
        QStringList marcas;
        for (int i = 0; i < columnas.size(); ++i)
            marcas << QStringLiteral("?");
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Clientes (") + columnas.join(u',') +
                                  QStringLiteral(") VALUES (") + marcas.join(u',') + u')',
                              valores))
            << v.ultimoError().toStdString();
    }
    static void proveedor(const QStringList& columnas, const db::Parametros& valores) {
        db::Base v = ventas();
        QStringList marcas;
        for (int i = 0; i < columnas.size(); ++i)
            marcas << QStringLiteral("?");
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Proveedores (") + columnas.join(u',') +
                                  QStringLiteral(") VALUES (") + marcas.join(u',') + u')',
                              valores))
            << v.ultimoError().toStdString();
    }
    // One column of every row of a table, in rowid order, "<Null>" for Null.
    static QStringList columna(const QString& tabla, const QString& col, const QString& fichero = QStringLiteral("Ventas.mdb")) {
        db::Base b = abre(fichero);
        return textos(b, QStringLiteral("SELECT ") + col + QStringLiteral(" FROM ") + tabla + QStringLiteral(" ORDER BY rowid"));
    }
};

}  // namespace prueba
