#pragma once
// What the period report tests share: the statistics' data folder (the
// year files 2025 and 2026, today 10/05/2026, two decimals, working
// currency "1"), and writers of invoice headers, clients and suppliers
// straight into the files, as another program would, and of orvi.ini.

#include "tests/reports/estadisticas_prueba.h"

#include "core/basico/impuestos.h"
#include "core/datos/rutas.h"

#include <QFile>

namespace prueba {

class Informes : public Estadisticas {
protected:
    // An invoice header (GralFact, or GralCompras with `compra`) dated
    // "yyyy-mm-dd" (empty: no date, in the file of `ano`).
    struct Factura {
        qint64 numero;
        QString dia;
        QVariant cliente = QStringLiteral("Ana");
        QVariant importe = QVariant();
        QVariant iva = QVariant();
        QVariant recargo = QVariant();
        QVariant serie = QString("");
        QVariant total1 = 1.0;
        QVariant total2 = 1.0;
        QVariant dni = QVariant();
        QVariant calle = QVariant();
        QVariant cpostal = QVariant();
        QVariant poblacion = QVariant();
        int ano = 0;
    };
    static void factura(const Factura& f, bool compra = false) {
        const QString fichero = QString::number(f.ano ? f.ano : f.dia.left(4).toInt()) + QStringLiteral(".mdb");
        inserta(fichero, compra ? QStringLiteral("GralCompras") : QStringLiteral("GralFact"),
                QStringLiteral("Numero, Fecha, Cliente, Importe, Iva, RecEq, Serie, TotalMon1, TotalMon2, DNI, Calle, "
                               "CPostal, Población"),
                {f.numero, f.dia.isEmpty() ? QVariant() : QVariant(f.dia + QStringLiteral(" 00:00:00")), f.cliente,
                 f.importe, f.iva, f.recargo, f.serie, f.total1, f.total2, f.dni, f.calle, f.cpostal, f.poblacion});
    }
    static void compra(const Factura& f) { factura(f, true); }
    static void cliente(const QVariant& nombre, const QVariant& codigo) {
        inserta(QStringLiteral("Ventas.mdb"), QStringLiteral("Clientes"), QStringLiteral("Codigo, Nombre"),
                {codigo, nombre});
    }
    // orvi.ini with these lines, and the program's own taxes "IVA" 21 % and "R.E.".
    static void impuestos(const QByteArray& lineas) {
        Basico::Nombres_Impuestos = {QString(), QStringLiteral("IVA"), QStringLiteral("R.E.")};
        Basico::Tipos_Impuestos[1] = 21;
        QFile orvi(Basico::Ruta_Fichero(Basico::kFicheroImpuestos));
        ASSERT_TRUE(orvi.open(QIODevice::WriteOnly));
        orvi.write(lineas);
    }
    static void proveedor(const QVariant& nombre, const QVariant& codigo) {
        inserta(QStringLiteral("Ventas.mdb"), QStringLiteral("Proveedores"), QStringLiteral("Codigo, Proveedor"),
                {codigo, nombre});
    }
};

}  // namespace prueba
