#pragma once
// What the statistics tests share: the document storage's data folder (the
// year files 2025 and 2026, today 10/05/2026, two article decimals), and
// writers of headers, lines, labour, articles, clients and suppliers
// straight into the files, as another program would.

#include "tests/documents/almacen_prueba.h"

#include "masters/comun/monedas.h"
#include "tests/common/impreso_calculo.h"

#include <QStringList>

namespace prueba {

class Estadisticas : public Almacen {
protected:
    void SetUp() override {
        Almacen::SetUp();
        decimales(2, 2);
    }
    // money.jpg with one currency, working currency "1": its decimals of
    // article prices and of totals.
    static void decimales(int articulo, int totales) {
        monedas::AjustesMonedas m =
            monedas::AjustesMonedas::deUnaMoneda(QStringLiteral("Euro"), QStringLiteral("€"), articulo, totales);
        m.trabajo = QStringLiteral("1");
        ASSERT_TRUE(m.guarda());
        monedas::olvida();
    }
    void TearDown() override {
        monedas::olvida();
        Almacen::TearDown();
    }

    static void inserta(const QString& fichero, const QString& tabla, const QString& columnas,
                        const db::Parametros& valores) {
        db::Base b = abre(fichero);
        QStringList marcas;
        for (qsizetype i = 0; i < valores.size(); ++i)
            marcas << QStringLiteral("?");
        ASSERT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") + columnas +
                                  QStringLiteral(") VALUES (") + marcas.join(u',') + u')',
                              valores))
            << b.ultimoError().toStdString();
    }
    static QString ano(const QString& dia) { return dia.left(4) + QStringLiteral(".mdb"); }

    // A header of `tipo` on "yyyy-mm-dd" (an empty day: no date).
    struct Cabecera {
        QString tipo;
        qint64 numero;
        QString dia;
        QVariant cliente = QStringLiteral("Cliente");
        QVariant envio = QVariant();
        QString serie = QString("");
        QVariant tecnico = QVariant();
        QVariant importe = QVariant();
        double total = 0;
        double iva = 0;
        QVariant pago = QVariant();
        QString anoFichero = QString();  // the year file when the day is empty
    };
    static void cabecera(const Cabecera& c) {
        inserta(c.anoFichero.isEmpty() ? ano(c.dia) : c.anoFichero, QStringLiteral("Gral") + c.tipo,
                QStringLiteral("Numero, Fecha, Cliente, Envio, Serie, Tecnico, Importe, TotalMon1, TotalMon2, Iva, "
                               "RecEq, Pago"),
                {c.numero, c.dia.isEmpty() ? QVariant() : QVariant(c.dia + QStringLiteral(" 00:00:00")), c.cliente,
                 c.envio, c.serie, c.tecnico, c.importe, c.total, c.total / 2, c.iva, 0.0, c.pago});
    }
    // A line of the document of that number and series in the year file.
    static void linea(const QString& fichero, const QString& tipo, qint64 numero, const QString& serie,
                      const QVariant& codigo, const QString& cantidad, const QString& concepto,
                      const QString& total1, const QString& total2 = QStringLiteral("0")) {
        inserta(fichero, QStringLiteral("Det") + tipo,
                QStringLiteral("Numero, Serie, CBarras, Cantidad, Concepto, TotalMon1, TotalMon2"),
                {numero, serie, codigo, cantidad, concepto, total1, total2});
    }
    static void obra(const QString& fichero, const QString& tipo, qint64 numero, const QString& serie,
                     const QString& nombre, const QVariant& horas, const QVariant& total,
                     const QVariant& tecnico = QVariant()) {
        inserta(fichero, QStringLiteral("Obra") + tipo, QStringLiteral("Numero, Serie, Nombre, Horas, Total, Tecnico"),
                {numero, serie, nombre, horas, total, tecnico});
    }
    static void articuloFicha(const QString& codigo, const QString& concepto, const QVariant& marca,
                              const QVariant& referencia = QVariant(), double coste = 0,
                              const QVariant& proveedor = QVariant()) {
        db::Base v = ventas();
        const qint64 cint = v.consultaValor(QStringLiteral("SELECT ifnull(MAX(CInt), 0) + 1 FROM Arts")).toLongLong();
        inserta(QStringLiteral("Ventas.mdb"), QStringLiteral("Arts"),
                QStringLiteral("CInt, CBarras, Concepto, Marca, Familia, Proveedor, Referencia, PUCMon1, PUCMon2"),
                {cint, codigo, concepto, marca, QStringLiteral("Fam"), proveedor, referencia, coste, coste * 2});
    }
    static void cliente(const QString& nombre, const QString& codigo, const QString& provincia = QString(),
                        const QString& poblacion = QString()) {
        inserta(QStringLiteral("Ventas.mdb"), QStringLiteral("Clientes"),
                QStringLiteral("Codigo, Nombre, Dni, Población, Provincia"),
                {codigo, nombre, QStringLiteral("DNI-") + codigo, poblacion, provincia});
    }
};

}  // namespace prueba

#include "core/datos/aperturas.h"
#include "platform/grid/rejilla.h"
#include "platform/spreadsheet/programa_hojas.h"
#include "platform/ui/ventanas.h"

#include <QLabel>

namespace prueba {

// The report windows' tests on a folder of `Base`: the openers of
// `Registra`, no spreadsheet program, every window destroyed afterwards;
// a grid's column below its title row and a label's text.
template <class Base, void (*Registra)()>
class VentanasDe : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        Registra();
        hoja::instalaSonda([] { return QString(); });
    }
    void TearDown() override {
        hoja::instalaSonda({});
        hoja::instalaAbridor({});
        ui::destruyeTodas();
        aperturas::borraTodo();
        Base::TearDown();
    }
    static QStringList columna(const Rejilla& g, int c) {
        QStringList r;
        for (int f = 1; f < g.Rows(); ++f)
            r << g.TextMatrix(f, c);
        return r;
    }
    static QString texto(QWidget* w, const char* nombre) { return w->findChild<QLabel*>(nombre)->text(); }
    // A spreadsheet program that only notes down the workbooks it is asked
    // to open, in `abiertos`.
    static void anotaLibros(QStringList& abiertos) {
        hoja::instalaSonda([] { return QStringLiteral("libreoffice-calc.desktop"); });
        hoja::instalaAbridor([&abiertos](const QString& r, QString*) {
            abiertos << r;
            return true;
        });
    }
};

}  // namespace prueba
