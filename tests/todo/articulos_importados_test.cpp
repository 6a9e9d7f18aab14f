// Articles imported by Vertula into a folder made by the program's first
// start, then sold as the shop's windows sell them: the ticket and the
// invoice take their prices from the imported row, in the working currency
// of the folder, at the shop's tax.

#include "tests/core/primer_inicio_prueba.h"

#include "core/basico/estado.h"
#include "core/basico/impuestos.h"
#include "documents/documento/busqueda_articulo.h"
#include "documents/documento/calculos_documento.h"
#include "importer/campos.h"
#include "importer/hoja_origen.h"
#include "importer/importacion.h"
#include "importer/menu_importacion.h"
#include "masters/comun/impuestos_ajustes.h"
#include "masters/comun/monedas.h"
#include "platform/spreadsheet/libro.h"

namespace {

using documentos::Tipo;

class ArticulosImportados : public prueba::PrimerInicio {
protected:
    void SetUp() override {
        prueba::PrimerInicio::SetUp();
        // The first start's tax dialog, its proposal accepted.
        ASSERT_TRUE(impuestos::AjustesImpuestos::propuesta().guarda());
        Basico::Lee_Impuestos_Serie();
        Basico::Lee_Impuestos_Fichero(false);
        ASSERT_EQ(Basico::Tipos_Impuestos[1], 21);
    }
    // The currencies as saved by the settings window (working currency 2),
    // or as an older two-currency folder keeps them (working currency 1).
    static void monedas(const QString& trabajo) {
        monedas::AjustesMonedas a = monedas::AjustesMonedas::deUnaMoneda(QStringLiteral("Euro"), QStringLiteral("€"), 2, 2);
        a.trabajo = trabajo;
        ASSERT_TRUE(a.guarda());
        monedas::Establece_Valores();
        ASSERT_EQ(Basico::Moneda_Trabajo, trabajo);
    }

    // The shipped menu's first kind, its code, concept and sale price paired
    // with the sheet's three columns, run on a workbook of those rows.
    static vertula::Informe_Importacion importa(const std::vector<hoja::Fila>& filas) {
        const QString libro = prueba::ruta(QStringLiteral("articulos.xlsx"));
        EXPECT_TRUE(hoja::escribeLibro(libro, filas));
        const ficheros::LecturaRegistros menu =
            ficheros::leeRegistros(ficheros::declaracionMenuImportacion(), prueba::ruta(ficheros::kFicheroMenuImportacion));
        EXPECT_TRUE(menu.existe && menu.ok());
        const ficheros::GrupoMenuImportacion g = ficheros::gruposMenuImportacion(menu).value(0);
        EXPECT_EQ(g.Tabla, QStringLiteral("Arts"));
        ficheros::LecturaRegistros def;
        const vertula::Definicion_Campos d =
            vertula::leeDefinicionDe(ficheros::rutaDeNombreMenu(g.Fichero_Campos, entorno::carpetaPrueba()), &def);
        EXPECT_TRUE(def.existe && def.ok());
        vertula::Correspondencias c(d.Campos);
        for (const char* campo : {"Código(*)", "Descripción", "Precio de venta"}) {
            int elemento = -1;
            for (int i = 0; i < c.campos().size(); ++i)
                if (c.campos().at(i).texto == QString::fromUtf8(campo))
                    elemento = i;
            EXPECT_TRUE(c.anade(elemento, 0)) << campo;  // the first free column
        }
        vertula::Hoja_Origen hoja;
        QString error;
        EXPECT_TRUE(hoja.lee(libro, &error)) << error.toStdString();
        return vertula::Vuelca_Datos({&hoja, c.emparejados(d.Campos), d.Asignaciones,
                                      ficheros::rutaDeNombreMenu(g.Base_Datos, entorno::carpetaPrueba()), g.Tabla});
    }

    // What the ticket and the invoice offer for the code, and the invoice's
    // total for one unit at the shop's tax.
    static QStringList vende(const QString& codigo) {
        const QString moneda = Basico::Moneda_Trabajo;
        const auto ticket = documentos::Localiza_Articulo_Codigo({Tipo::Ticket, moneda, 1}, codigo);
        const auto factura = documentos::Localiza_Articulo_Codigo({Tipo::Fact, moneda, 1}, codigo);
        if (!ticket || !factura)
            return {};
        documentos::LineaArticulo l;
        l.codigo = codigo;
        l.unidades = QStringLiteral("1");
        l.precio = factura->precio;
        l.total = *documentos::Calcula_Total_Linea(l.unidades, l.precio, QString(), moneda);
        const documentos::Totales t =
            documentos::Actualiza_Final({l}, {}, Basico::Tipos_Impuestos[1], 0, 0, moneda);
        return {ticket->precio, factura->precio, t.textoTotal};
    }
};

// Code, concept and price only: each working currency sells the article at
// that price, with the shop's 21 %, in the ticket and in the invoice; a
// second import of a new price sells at the new one.
TEST_F(ArticulosImportados, SeVendenAlPrecioImportadoConSuImpuesto) {
    for (const char* trabajo : {"2", "1"}) {
        SCOPED_TRACE(trabajo);
        monedas(QString::fromLatin1(trabajo));
        const QString codigo = QStringLiteral("A") + QString::fromLatin1(trabajo);
        const vertula::Informe_Importacion nuevo =
            importa({{hoja::Celda(codigo), hoja::Celda("Bombilla LED"), hoja::Celda(10.0)}});
        ASSERT_TRUE(nuevo.ok) << nuevo.error.toStdString();
        EXPECT_EQ(nuevo.anadidos, 1);
        EXPECT_EQ(vende(codigo), (QStringList{"12.10", "10.00", "12.10"}));

        const vertula::Informe_Importacion cambio =
            importa({{hoja::Celda(codigo), hoja::Celda("Bombilla LED"), hoja::Celda("24,5")}});
        ASSERT_TRUE(cambio.ok) << cambio.error.toStdString();
        EXPECT_EQ(cambio.actualizados, 1);
        EXPECT_EQ(vende(codigo), (QStringList{"29.65", "24.50", "29.65"}));
    }
}

}  // namespace
