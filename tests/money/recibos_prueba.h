/*
 * Seeds and reads the SQLite tables with direct SQL, so that what the recibos functions do is
 * judged by the stored rows and not by their own readers. A test usually fixes the counter, puts
 * in receipts or invoices, saves a receipt made by nuevo, then looks at contador and cuantos.
 * Clients and the counter live in the Ventas database; receipts and invoices go to the file of the
 * year that begins their date text.
 */
#pragma once
// What the receipt tests share: the storage tests' data folder (Ventas.mdb,
// year files 2025 and 2026, today 10/05/2026), a few clients, and writers
// and readers of receipts, invoices and the receipt counter.

#include "money/recibos/recibos.h"
#include "tests/documents/almacen_prueba.h"

namespace prueba {

class Recibos : public Almacen {
protected:
    void SetUp() override {
        Almacen::SetUp();
        // This default is shared by the whole process, so TearDown puts kEsperaMs back for the
        // fixtures that run later. The short wait keeps a test that meets a lock from standing
        // still.
        db::Base::fijaEsperaPorDefecto(200);
    }
    void TearDown() override {
        db::Base::fijaEsperaPorDefecto(db::Base::kEsperaMs);
        Almacen::TearDown();
    }

    static void cliente(const QString& nombre, const QVariant& cuenta = QVariant(), const QVariant& calle = QVariant(),
                        const QVariant& poblacion = QVariant(), const QVariant& cpostal = QVariant(),
                        const QVariant& provincia = QVariant()) {
        db::Base v = ventas();
        // The code is the row count plus one, so the fourth client gets 4. It stays unique only
        // while no client is deleted.
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Clientes (Codigo, Nombre, \"Datos Bancarios\", Calle, "
                                             "\"Población\", CPostal, Provincia) VALUES ((SELECT COUNT(*) + 1 FROM "
                                             "Clientes), ?, ?, ?, ?, ?, ?)"),
                              {nombre, cuenta, calle, poblacion, cpostal, provincia}))
            << v.ultimoError().toStdString();
    }
    static void fijaContador(int valor) {
        db::Base v = ventas();
        // Delete and insert work whether or not the row exists, and leave exactly one.
        ASSERT_TRUE(v.ejecuta(QStringLiteral("DELETE FROM Contadores WHERE Nombre_Form = 'Recibos'")));
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Contadores (Nombre_Form, Contador) VALUES ('Recibos', ?)"),
                              {valor}));
    }
    static int contador() {
        db::Base v = ventas();
        return v.consultaValor(QStringLiteral("SELECT Contador FROM Contadores WHERE Nombre_Form = 'Recibos'")).toInt();
    }
    // A receipt straight into a year file ("yyyy-mm-dd" issue date).
    static void recibo(qint64 numero, const QString& expedicion, double importe = 10,
                       const QString& pagador = QStringLiteral("Ana López"),
                       const QString& concepto = QStringLiteral("Concepto")) {
        // "2026-03-01" is stored with a midnight time, and its first four characters send it to
        // the 2026 file.
        ejecuta(QStringLiteral("INSERT INTO Recibos (Numero, Importe, Expedicion, Concepto, Pagador) VALUES (?, ?, ?, ?, ?)"),
                {numero, importe, expedicion + QStringLiteral(" 00:00:00"), concepto, pagador}, expedicion.left(4).toInt());
    }
    // donde is an SQL condition; the default "1" is true for every row.
    static qlonglong cuantos(int ano, const QString& donde = QStringLiteral("1")) {
        return cuenta(QStringLiteral("Recibos"), donde, {}, ano);
    }
    // An invoice header of 2026 (or of the date's year).
    static void factura(qint64 numero, const QString& cliente, double total, const QVariant& envio = QVariant(),
                        const QString& dia = QStringLiteral("2026-05-02"), const QString& serie = QString("")) {
        // The second total is half the first, so a mix-up of the two would show.
        ejecuta(QStringLiteral("INSERT INTO GralFact (Numero, Fecha, Cliente, TotalMon1, TotalMon2, Serie, Envio) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {numero, dia + QStringLiteral(" 00:00:00"), cliente, total, total / 2, serie, envio}, dia.left(4).toInt());
    }
    // Only built in memory; nothing is stored until a test passes it to guarda.
    static recibos::Recibo nuevo(qint64 numero, const QDate& expedicion = QDate(2026, 5, 10)) {
        recibos::Recibo r;
        r.Numero = numero;
        r.Expedicion = expedicion;
        r.Importe = 12.5;
        r.Concepto = QStringLiteral("Factura Nº: 7");
        r.Pagador = QStringLiteral("Ana López");
        return r;
    }
};

}  // namespace prueba
