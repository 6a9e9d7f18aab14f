/*
 * Seeds Ventas.mdb and the year files with plain SQL, so a money test decides which rows the code
 * under test will read. SetUp leaves two payment methods and two banks, which a test may replace.
 * The year-file writers go through ejecuta, which opens the file of the year it is given: cabecera
 * and movimiento take that year from the start of their date, vencimiento and cobro take it as an
 * argument. Headers want days as 2026-05-10, the other tables as 20260510.
 */
#pragma once
// What the cash and bank tests share: the document storage's data folder
// (Ventas.mdb upgraded, year files 2025 and 2026, today 10/05/2026), with
// the payment methods and banks each test sets, and writers of headers,
// schedules, collections and movements straight into a year file.

#include "core/datos/bases.h"
#include "tests/documents/almacen_prueba.h"

#include <QFile>

namespace prueba {

class Caja : public Almacen {
protected:
    void SetUp() override {
        Almacen::SetUp();
        // The default wait belongs to db::Base as a whole, so TearDown must put kEsperaMs back or
        // later tests would inherit this one.
        db::Base::fijaEsperaPorDefecto(200);
        metodos({{"Efectivo", "Caja", 0}, {"Tarjeta", "Tarjeta", 0}});
        bancos({"Caja", "Tarjeta"});
    }
    void TearDown() override {
        db::Base::fijaEsperaPorDefecto(db::Base::kEsperaMs);
        Almacen::TearDown();
    }

    // A payment method, the bank its money goes to and its commission in percent: 1.5 on a sale of
    // 200 costs 3.
    struct Metodo {
        const char* nombre;
        const char* banco;
        double comision;
    };
    // Empties FPago first, so a test's own list replaces SetUp's instead of adding to it. A failed
    // ASSERT_TRUE leaves this function but not the test, which goes on marked as failed.
    static void metodos(std::initializer_list<Metodo> lista) {
        db::Base v = ventas();
        ASSERT_TRUE(v.ejecuta(QStringLiteral("DELETE FROM FPago")));
        for (const Metodo& m : lista)
            ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO FPago (Nombre, Banco, Comision) VALUES (?, ?, ?)"),
                                  {QString::fromUtf8(m.nombre), QString::fromUtf8(m.banco), m.comision}));
    }
    // The order of the list matters: the closing shows its balances in the order the banks were
    // inserted.
    static void bancos(std::initializer_list<const char*> lista) {
        db::Base v = ventas();
        ASSERT_TRUE(v.ejecuta(QStringLiteral("DELETE FROM Bancos")));
        for (const char* b : lista)
            ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Bancos (Nombre) VALUES (?)"), {QString::fromUtf8(b)}));
    }
    static void creaAno(int ano) {
        if (!QFile::exists(ruta(Basico::nombreBaseAno(ano))))
            ASSERT_TRUE(Basico::Crea_Base_Ano(ano));
    }
    static void ejecuta(int ano, const QString& sql, const db::Parametros& p) {
        db::Base b = deAno(ano);
        ASSERT_TRUE(b.ejecuta(sql, p)) << b.ultimoError().toStdString();
    }
    // A header of kind `tabla` ("Fact", "Alb", "Ticket") on day "yyyy-mm-dd".
    static void cabecera(const QString& tabla, qint64 numero, const QString& dia, const QVariant& pago, double total,
                         const QString& serie = QString(""), const QVariant& envio = QVariant(),
                         const QString& cliente = QStringLiteral("Cliente")) {
        // TotalMon2 gets half the total, so 50 reads as 25 when the second currency's column is
        // used. A table name cannot be bound as a parameter, hence tabla is joined to the SQL.
        ejecuta(dia.left(4).toInt(),
                QStringLiteral("INSERT INTO Gral") + tabla +
                    QStringLiteral(" (Numero, Fecha, Cliente, Pago, TotalMon1, TotalMon2, Serie, Envio) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {numero, dia + QStringLiteral(" 00:00:00"), cliente, pago, total, total / 2, serie, envio});
    }
    static void vencimiento(int ano, qint64 id, const QString& kind, const QVariant& serie, const QString& fecha,
                            double importe = 10) {
        ejecuta(ano,
                QStringLiteral("INSERT INTO Vencimientos (ID, Corrector, Fecha, Importe, Nombre_Form, Serie) "
                               "VALUES (?, 1, ?, ?, ?, ?)"),
                {id, fecha, importe, kind, serie});
    }
    // ano picks the file and may differ from the year in fecha, as for a 2025 document collected
    // in 2026. A payment to a supplier is a positive amount with corrector -1.
    static void cobro(int ano, qint64 id, const QString& kind, const QString& fecha, const QString& banco,
                      double importe, int corrector = 1, const QVariant& serie = QString("")) {
        ejecuta(ano,
                QStringLiteral("INSERT INTO Cobros (ID, Corrector, Fecha, Banco, Importe, Nombre_Form, Serie) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {id, corrector, fecha, banco, importe, kind, serie});
    }
    // entrada 1 takes the amount out of the bank and 0 puts it in, so -5 with entrada 1 adds 5.
    static void movimiento(const QString& fecha, const QString& banco, double cantidad, int entrada,
                           qint64 numero = 1, const QString& concepto = QStringLiteral("Movimiento")) {
        const int ano = fecha.left(4).toInt();
        db::Base b = deAno(ano);
        // ifnull gives the first row of an empty table the ID 1.
        const qint64 id = b.consultaValor(QStringLiteral("SELECT ifnull(MAX(ID), 0) + 1 FROM Movimientos")).toLongLong();
        ejecuta(ano,
                QStringLiteral("INSERT INTO Movimientos (ID, Numero, Fecha, Concepto, Cantidad, Entrada, Banco) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {id, numero, fecha, concepto, cantidad, entrada, banco});
    }
    // "Fecha|Saldo|Banco" of the cached rows of a year, by date.
    static QStringList saldosGuardados(int ano) {
        db::Base b = deAno(ano);
        QStringList r;
        for (const db::Fila& f : b.consulta(QStringLiteral("SELECT Fecha, Saldo, Banco FROM Saldo ORDER BY Fecha, Banco")))
            r.append(f.texto(QStringLiteral("Fecha")) + u'|' + QString::number(f.real(QStringLiteral("Saldo"))) + u'|' +
                     f.texto(QStringLiteral("Banco")));
        return r;
    }
    // Another station holding the write lock of Ventas.mdb while it lives.
    struct Bloqueo {
        db::Base base;
        // BEGIN IMMEDIATE takes SQLite's write lock at once instead of at the first write. It is
        // checked with EXPECT_TRUE because a constructor cannot hold the return inside
        // ASSERT_TRUE.
        Bloqueo() : base(abre(QStringLiteral("Ventas.mdb"))) { EXPECT_TRUE(base.ejecuta(QStringLiteral("BEGIN IMMEDIATE"))); }
        ~Bloqueo() { (void)base.ejecuta(QStringLiteral("ROLLBACK")); }
    };
};

}  // namespace prueba
