#pragma once
// What the document printing tests share: the storage data folder with the
// shipped model layout, a recording printer in force, layouts changed box
// by box through the real layout values, and a short invoice to print.

#include "documents/documento/calculos_documento.h"
#include "documents/impresion/impresion_documento.h"
#include "documents/diseno/valores_diseno.h"
#include "platform/printer/impresora_prueba.h"
#include "tests/documents/almacen_prueba.h"

#include <QFile>
#include <utility>

namespace prueba {

// Sets lines of a layout file (made from the model when missing) to these
// texts as they stand, bypassing the boxes: what a hand edit or a damaged
// file holds.
inline void escribeLineasDiseno(const QString& fichero, const QList<std::pair<QString, QString>>& lineas) {
    diseno::LineasDiseno t;
    ASSERT_TRUE(diseno::lee(fichero, t));
    for (const auto& [caja, texto] : lineas)
        ASSERT_TRUE(t.fija(t.indiceDe(caja), texto)) << caja.toStdString();
    ASSERT_TRUE(escribeFichero(fichero, t.aTexto(t.texto(t.Num_Lineas_Configuracion())).toUtf8()));
}

// A style and a flag within their ranges, and the same two out of them: a
// style no list holds prints as one without frames or shade (index 1), a
// flag that is not 1 as an unset one.
inline const QList<std::pair<QString, QString>> kEnRango = {{QStringLiteral("Combo1"), QStringLiteral("1")},
                                                           {QStringLiteral("chBase"), QStringLiteral("0")}};
inline const QList<std::pair<QString, QString>> kFueraDeRango = {{QStringLiteral("Combo1"), QStringLiteral("7")},
                                                                {QStringLiteral("chBase"), QStringLiteral("2")}};
// What reading kFueraDeRango says, a line each.
inline QStringList avisosFueraDeRango(const QString& fichero) {
    return {QStringLiteral("El fichero %1, sección 5, línea 3 (chBase): «2» ha de estar entre 0 y 1.").arg(fichero),
            QStringLiteral("El fichero %1, sección 6, línea 1 (Combo1): «7» ha de estar entre 0 y 3.").arg(fichero)};
}

class Impresion : public Almacen {
protected:
    void SetUp() override {
        Almacen::SetUp();
        ASSERT_TRUE(QFile::copy(entorno::fuente(QStringLiteral("share/ModeloConfImp.ini")),
                                ruta(QStringLiteral("ModeloConfImp.ini"))));
    }

    // Sets boxes of a layout file (made from the model when missing) and saves it.
    static void disena(const QString& fichero, const QList<std::pair<QString, QString>>& cajas) {
        bool ok = false;
        diseno::ValoresDiseno v = diseno::ValoresDiseno::deFichero(fichero, &ok);
        ASSERT_TRUE(ok);
        for (const auto& [caja, valor] : cajas)
            v.fija(caja, valor);
        QString error;
        ASSERT_TRUE(v.graba(&error)) << error.toStdString();
    }

    static documentos::Documento factura(int lineas = 2, int obra = 0) {
        documentos::Documento d = documento(documentos::Tipo::Fact, 125);
        d.tercero = {QStringLiteral("Cliente de prueba"), QStringLiteral("12345678Z"), QStringLiteral("C/ Sol, 3"),
                     QStringLiteral("910000001"), QString(), QStringLiteral("600000001"), QStringLiteral("Getafe"),
                     QStringLiteral("Madrid"), QStringLiteral("28900")};
        d.clienteAplicado = d.tercero.Nombre;
        d.porcIva = 21;
        for (int i = 1; i <= lineas; ++i)
            d.lineas.append({QStringLiteral("A%1").arg(i), QStringLiteral("Artículo número %1").arg(i),
                             QStringLiteral("2"), QStringLiteral("10.00"), QString(), QStringLiteral("20.00"),
                             QString(), false});
        for (int i = 1; i <= obra; ++i)
            d.manoObra.append({QStringLiteral("Revisión %1").arg(i), QStringLiteral("Luis"), 1.5, 20, 0, 30});
        totales(d);
        return d;
    }
    static void totales(documentos::Documento& d) {
        d.totales = documentos::Actualiza_Final(d.lineas, d.manoObra, d.porcIva, 0, 0, QStringLiteral("1"));
    }

    // Every text printed, without surrounding blanks, in order, over every
    // delivered document.
    QStringList textos() {
        QStringList r;
        for (const auto& doc : m_impresora.grabacion().documentos())
            for (const auto& pag : doc.paginas)
                for (const auto& op : pag.operaciones)
                    if (op.tipo == impresion::TipoOperacion::Texto && !op.texto.trimmed().isEmpty())
                        r.append(op.texto.trimmed());
        return r;
    }
    const std::vector<impresion::Documento>& entregados() { return m_impresora.grabacion().documentos(); }

    impresion::ImpresoraDePrueba m_impresora;
};

}  // namespace prueba
