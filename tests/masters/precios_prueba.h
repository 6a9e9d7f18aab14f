/*
 * Gives price tests a small catalogue whose figures they choose and can read back as text. SetUp
 * prepares the levels, writes the money file and sets the working currency; a test then adds rows
 * with anadePrecios and anadeNivel, runs its code, and compares the lists from precios and
 * niveles. The helpers open their own connection each time, so a test holds none between calls.
 */
#pragma once
// What the price tests share: Ventas.mdb by the real creator and login
// upgrade, NivelesP.mdb by its login step, money.jpg with the article-price
// decimals a test wants, and a few articles with every price column set.

#include "tests/core/localizador_prueba.h"

#include "masters/comun/actualiza_maestros.h"
#include "masters/comun/monedas.h"
#include "platform/files/ficheros.h"

namespace prueba {

class Precios : public Localizador {
protected:
    void SetUp() override {
        Localizador::SetUp();
        monedas::olvida();
        // The levels step runs after the base SetUp and before any test calls anadeNivel, which
        // needs the NivelesP table.
        ASSERT_TRUE(entorno::plantilla(QStringLiteral("precios_niveles"), [] { maestros::Actualiza_Nivel_Precios(); }));
        escribeMonedas(2);
        Basico::Moneda_Trabajo = QStringLiteral("2");
    }
    void TearDown() override {
        monedas::olvida();
        Localizador::TearDown();
    }

    // Both currencies with `decimales` for article prices; working currency 2.
    static void escribeMonedas(int decimales) {
        // The decimals go into the fifth and sixth lines, one for each currency, while the next
        // two stay at 2. With 3 the numbers read 2, 1, 3, 3, 2, 2.
        const QString d = QString::number(decimales);
        ASSERT_TRUE(ficheros::escribeTexto(ruta(monedas::kFicheroMonedas),
                                           QStringLiteral("Euro\r\nEuro\r\n 2 \r\n 1 \r\n") + d + QStringLiteral("\r\n") +
                                               d + QStringLiteral("\r\n2\r\n2\r\n€\r\n€\r\n")));
        // The file has just changed, so what monedas holds from an earlier read is dropped; a test
        // may call this again with other decimals.
        monedas::olvida();
    }

    struct Precio {
        int cint;
        const char* marca;
        const char* familia;
        const char* proveedor;
        double venta;   // PVPMon1 and PVPMon2
        double compra;  // PUCMon1, PUCMon2 and the two with taxes
    };
    // Article 7 gets the bar code "A7" and the name "Artículo 7". Both ticket prices are 99
    // whatever the caller gives, so a change to PVPTickets1 stands out in precios(). A failed
    // ASSERT leaves this helper but not the test that called it.
    static void anadePrecios(std::initializer_list<Precio> precios) {
        db::Base v = ventas();
        for (const Precio& p : precios)
            ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Arts (CInt, CBarras, Concepto, Marca, Familia, Proveedor, "
                                                 "PVPMon1, PVPMon2, PUCMon1, PUCMon2, PUCMon1Iva, PUCMon2Iva, "
                                                 "PVPTickets1, PVPTickets2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                                 "?, ?, ?)"),
                                  {p.cint, QStringLiteral("A%1").arg(p.cint), QStringLiteral("Artículo %1").arg(p.cint),
                                   QString::fromUtf8(p.marca), QString::fromUtf8(p.familia),
                                   QString::fromUtf8(p.proveedor), p.venta, p.venta, p.compra, p.compra, p.compra,
                                   p.compra, 99.0, 99.0}))
                << v.ultimoError().toStdString();
    }
    static void anadeNivel(int cint, int nivel, double base, double conImpuestos) {
        db::Base n = abre(QStringLiteral("NivelesP.mdb"));
        ASSERT_TRUE(n.ejecuta(QStringLiteral("INSERT INTO NivelesP (CInt, Nivel, PBase, PBaseImp) VALUES (?, ?, ?, ?)"),
                              {cint, nivel, base, conImpuestos}));
    }
    // "cint:PVPMon1/PVPMon2/PUCMon1/PUCMon2/PUCMon1Iva/PUCMon2Iva/PVPTickets1" of every article.
    static QStringList precios() {
        // An article 1 with sale 10 and cost 5 reads "1:10/10/5/5/5/5/99". A NULL price shows as
        // "-", which keeps it apart from 0, and QString::number gives six significant digits, so
        // 1234.567 appears as 1234.57.
        db::Base v = ventas();
        QStringList r;
        for (const db::Fila& f : v.consulta(QStringLiteral("SELECT * FROM Arts ORDER BY CInt"))) {
            QStringList p;
            for (const char* c : {"PVPMon1", "PVPMon2", "PUCMon1", "PUCMon2", "PUCMon1Iva", "PUCMon2Iva", "PVPTickets1"})
                p.append(f.esNulo(QString::fromLatin1(c)) ? QStringLiteral("-")
                                                           : QString::number(f.real(QString::fromLatin1(c))));
            r.append(f.texto(QStringLiteral("CInt")) + u':' + p.join(u'/'));
        }
        return r;
    }
    static QStringList niveles() {
        db::Base n = abre(QStringLiteral("NivelesP.mdb"));
        QStringList r;
        // Rows come in rowid order, so levels added one after another are listed as they were
        // added; 10 and 12.1 give "10/12.1".
        for (const db::Fila& f : n.consulta(QStringLiteral("SELECT PBase, PBaseImp FROM NivelesP ORDER BY rowid")))
            r.append(QString::number(f.real(QStringLiteral("PBase"))) + u'/' +
                     QString::number(f.real(QStringLiteral("PBaseImp"))));
        return r;
    }
};

}  // namespace prueba
