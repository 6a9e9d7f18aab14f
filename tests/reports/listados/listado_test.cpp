// The listing engine on the recording printer (Courier New 10: 120 twips a
// character, 240 a line, rows 336 a line): the columns of each box, the
// rows read by key as small golden tables, the pages with their titles and
// filter lines, the paper's orientation, and what prints nothing.

#include "tests/reports/listados/listados_prueba.h"

#include "platform/printer/impresora_actual.h"

namespace {

using listados::Clase;
using impresion::TipoOperacion;

// Prints listings from a grid of keys onto a recording printer and reads the recorded operations
// back, or reads the rows straight from the database without printing. Both ways start from the
// class of listing and the ticked boxes, which decide the columns; the keys then pick the records.
// The filter captions, their values and the working currency are globals of Basico, so a test sets
// them before it prints or reads. Recorded documents add up within a test, which is why some tests
// count documents or take the last one.
class ListadoColumnas : public prueba::Listados {
protected:
    listados::Resultado imprime(Clase clase, const listados::SeleccionCampos& s, const Rejilla& g,
                                const QString& cabecera = QStringLiteral("Localización de Clientes"), int filtros = 0) {
        // The grid is passed by address, so it has to outlive the call; filtros says how many of
        // the global filter lines are printed.
        return listados::imprime({clase, s, &g, cabecera, filtros});
    }
    // The rows of the keys as "cell|cell|...|lines".
    static QStringList filas(Clase clase, const listados::SeleccionCampos& s, const QStringList& claves) {
        // The font comes before the read, because leeFilas counts the lines each row needs and
        // that depends on the width of the characters.
        listados::fuenteListado();
        db::Base v = ventas();
        QList<Basico::Fila_Listado> f;
        const QList<listados::Columna> cols = listados::columnas(clase, s, Basico::Moneda_Trabajo);
        EXPECT_TRUE(listados::leeFilas(v, clase, cols, claves, f));
        QStringList r;
        for (const Basico::Fila_Listado& fila : f) {
            QStringList celdas;
            // Textos counts from 1, like the columns of the listing: cell j belongs to cols[j -
            // 1].
            for (int j = 1; j <= cols.size(); ++j)
                celdas << fila.Textos[size_t(j)];
            r << celdas.join(u'|') + u'|' + QString::number(fila.Lineas);
        }
        return r;
    }
    // Inserts n clients and returns their codes in the same order. The number is padded to three
    // digits, so client 7 has the code "C007" and the name "Cliente C007".
    static QStringList nombresClientes(int n) {
        QStringList claves;
        for (int i = 1; i <= n; ++i) {
            const QString c = QStringLiteral("C%1").arg(i, 3, 10, QLatin1Char('0'));
            inserta(QStringLiteral("Clientes"), {QStringLiteral("Codigo"), QStringLiteral("Nombre")},
                    {c, QStringLiteral("Cliente ") + c});
            claves << c;
        }
        return claves;
    }
    impresion::ImpresoraDePrueba m_impresora;
};

TEST_F(ListadoColumnas, CadaCasillaDaSuColumnaYAncho) {
    struct Caso {
        Clase clase;
        const char* moneda;
        QStringList esperado;  // title:width:column
    };
    // Each entry's place in the list is the number of its box, counted from 0, which is what
    // solo() takes. Clients and technicians share the whole list; suppliers keep the titles but
    // read the name and the tax number from other columns.
    const QStringList personas = {"Nombre:3500:Nombre", "Dni:1500:Dni", "Calle:3500:Calle", "Población:2000:Población",
                                  "Provincia:2000:Provincia", "CPostal:1500:CPostal", "Tfno1:2000:Tfno1",
                                  "Tfno2:2000:Tfno2", "Movil:2000:Movil", "Fax:2000:Fax"};
    QStringList proveedores = personas;
    proveedores[0] = QStringLiteral("Nombre:3500:Proveedor");
    proveedores[1] = QStringLiteral("Dni:1500:Cif");
    const QStringList articulos = {"Código:2000:CBarras", "Concepto:3500:Concepto", "Marca:2000:Marca",
                                   "Familia:2000:Familia", "Proveedor:3000:Proveedor", "PVP:1500:PVPMon%1",
                                   "PVP+Imp.:1500:PVPTickets%1", "P.Coste:1500:PUCMon%1", "P.Coste+Imp:1500:PUCMon%1Iva",
                                   "Exist.:1000:Existencias", "Mín.:1000:E_Minimas"};
    QStringList articulos1, articulos2;
    // Only the price and cost columns carry the currency number. A replace leaves the entries
    // without "%1" as they are.
    for (const QString& a : articulos) {
        articulos1 << QString(a).replace(QStringLiteral("%1"), QStringLiteral("1"));
        articulos2 << QString(a).replace(QStringLiteral("%1"), QStringLiteral("2"));
    }
    // The hidden e-mail box, ticked, makes no column.
    for (const Caso& c : {Caso{Clase::Clientes, "1", personas}, Caso{Clase::Tecnicos, "1", personas},
                          Caso{Clase::Proveedores, "1", proveedores}, Caso{Clase::Articulos, "1", articulos1},
                          Caso{Clase::Articulos, "2", articulos2}}) {
        QStringList hecho;
        for (const listados::Columna& col : listados::columnas(c.clase, todos(), QString::fromUtf8(c.moneda)))
            hecho << col.titulo + u':' + QString::number(col.ancho) + u':' + col.columna;
        EXPECT_EQ(hecho, c.esperado) << int(c.clase) << c.moneda;
    }
    // Box order, whichever are ticked.
    QStringList hecho;
    // Ticked as 9, 1, 4 but listed as 1, 4, 9: Concepto, Proveedor, Exist.
    for (const listados::Columna& col : listados::columnas(Clase::Articulos, solo({9, 1, 4}), QStringLiteral("1")))
        hecho << col.titulo;
    EXPECT_EQ(hecho, (QStringList{"Concepto", "Proveedor", "Exist."}));
}

// The eight words break as 3 + 3 + 2, since 3350 / 120 leaves room for 27 characters and three
// words with their blanks take exactly 27. A Null street is an empty cell, and its row still
// counts one line.
TEST_F(ListadoColumnas, UnaCalleDeTresLineasDaUnaFilaDeTresLineas) {
    // Eight words of nine characters with their blanks: three a line at 3350 twips.
    const QString calle = QStringLiteral("Travesía Portugal Asturias Alicante Valencia Asunción Victoria Trinidad");
    inserta(QStringLiteral("Clientes"), {"Codigo", "Nombre", "Calle"}, {"1", "Ana", calle});
    inserta(QStringLiteral("Clientes"), {"Codigo", "Nombre", "Calle"}, {"2", "Bea", QVariant()});
    EXPECT_EQ(filas(Clase::Clientes, solo({0, 2}), {"1", "2"}),
              (QStringList{QStringLiteral("Ana|") + calle + QStringLiteral("|3"), "Bea||1"}));

    Rejilla g;
    llena(g, {"1", "2"});
    ASSERT_TRUE(imprime(Clase::Clientes, solo({0, 2}), g).impreso);
    const auto& pags = paginas(m_impresora);
    ASSERT_FALSE(pags.empty());
    // Column 1's boxes under its header: 3 lines, then 1.
    QList<int> altos;
    // Boxes whose left edge is at 400 belong to the first column. They hold the name, a single
    // line, yet Ana's box is 3 × 336 = 1008 high: the tallest cell sets the height of the whole
    // row. The first 336 is the header.
    for (const impresion::Operacion& o : pags.front().operaciones)
        if (o.tipo == TipoOperacion::Caja && qRound(o.x) == 400)
            altos << qRound(o.y2 - o.y);
    EXPECT_EQ(altos, (QList<int>{336, 1008, 336}));
}

TEST_F(ListadoColumnas, SinMedir_CadaFilaEsDeUnaLineaHastaQueSeMide) {
    // The print reads without measuring and measures each row as it fills a
    // page: the same count as a read that measures.
    const QString calle = QStringLiteral("Travesía Portugal Asturias Alicante Valencia Asunción Victoria Trinidad");
    inserta(QStringLiteral("Clientes"), {"Codigo", "Nombre", "Calle"}, {"1", "Ana", calle});
    listados::fuenteListado();
    const QList<listados::Columna> cols = listados::columnas(Clase::Clientes, solo({0, 2}), Basico::Moneda_Trabajo);
    db::Base v = ventas();
    QList<Basico::Fila_Listado> f;
    // The last argument turns measuring off, so Lineas stays at 1 whatever the length of the text;
    // lineasDe then gives the real count from the same row and columns.
    ASSERT_TRUE(listados::leeFilas(v, Clase::Clientes, cols, {"1"}, f, false));
    ASSERT_EQ(f.size(), 1);
    EXPECT_EQ(f.front().Lineas, 1);
    EXPECT_EQ(listados::lineasDe(f.front(), cols), 3);
}

TEST_F(ListadoColumnas, MuchasClaves_LaLecturaNoRetieneLaBase) {
    // Reads go in batches, each its own read transaction: once read, none is
    // left open and another station writes at once; inside a transaction of
    // the caller's the reads stay in it.
    QStringList claves;
    {
        db::Base v = ventas();
        // One transaction around the 700 inserts, committed before the reads start, so that the
        // later checks see only what the reads themselves leave open.
        ASSERT_TRUE(v.ejecuta(QStringLiteral("BEGIN")));
        for (int i = 1; i <= 700; ++i) {
            const QString c = QString::number(i);
            ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Clientes (Codigo, Nombre) VALUES (?, ?)"),
                                  {c, QStringLiteral("Cliente ") + c}));
            claves << c;
        }
        ASSERT_TRUE(v.ejecuta(QStringLiteral("COMMIT")));
    }
    listados::fuenteListado();
    const QList<listados::Columna> cols = listados::columnas(Clase::Clientes, solo({0}), Basico::Moneda_Trabajo);
    db::Base v = ventas();
    QList<Basico::Fila_Listado> f;
    ASSERT_TRUE(listados::leeFilas(v, Clase::Clientes, cols, claves, f));
    ASSERT_EQ(f.size(), 700);
    EXPECT_EQ(f.back().Textos[1], QStringLiteral("Cliente 700"));
    EXPECT_FALSE(v.enTransaccion());
    db::Base otra = ventas();
    // With no waiting time, a read transaction left open would make the update fail at once
    // instead of being waited out.
    otra.fijaEspera(0);
    EXPECT_TRUE(otra.ejecuta(QStringLiteral("UPDATE Clientes SET Nombre = 'Uno' WHERE Codigo = '1'")))
        << otra.ultimoError().toStdString();

    // The caller's transaction has to survive the read: leeFilas may neither commit it nor roll it
    // back, and the COMMIT at the end proves it was still there.
    ASSERT_TRUE(v.ejecuta(QStringLiteral("BEGIN")));
    ASSERT_TRUE(listados::leeFilas(v, Clase::Clientes, cols, claves, f));
    // The list still held the 700 earlier rows. Finding "Uno" at the front shows that leeFilas
    // replaces its contents rather than adding to them.
    EXPECT_EQ(f.front().Textos[1], QStringLiteral("Uno"));
    EXPECT_TRUE(v.enTransaccion());
    EXPECT_TRUE(v.ejecuta(QStringLiteral("COMMIT")));
}

// A key that finds no record is skipped without an error or a blank row, so there can be fewer
// rows than keys. The rows keep the order of the keys and show the name as stored: "zoco" prints
// "Zoco".
TEST_F(ListadoColumnas, ClavesConApostrofeYBorradas) {
    inserta(QStringLiteral("Proveedores"), {"Proveedor", "Población"}, {"O'Brien, S.L.", "León"});
    inserta(QStringLiteral("Proveedores"), {"Proveedor", "Población"}, {"Zoco", "Soria"});
    // A key deleted since the search, another case of the name, the empty
    // row of an empty search.
    EXPECT_EQ(filas(Clase::Proveedores, solo({0, 3}), {"O'Brien, S.L.", "Borrado", "zoco", ""}),
              (QStringList{"O'Brien, S.L.|León|1", "Zoco|Soria|1"}));
    // Client codes: an exact match before one that differs only in case.
    inserta(QStringLiteral("Clientes"), {"Codigo", "Nombre"}, {"a1", "Minúscula"});
    // Inserted after "a1", so a search that ignored case and took the first match would give
    // "Minúscula" for both keys.
    inserta(QStringLiteral("Clientes"), {"Codigo", "Nombre"}, {"A1", "Mayúscula"});
    EXPECT_EQ(filas(Clase::Clientes, solo({0}), {"A1", "a1"}), (QStringList{"Mayúscula|1", "Minúscula|1"}));
    // Article keys are numbers: text finds nothing.
    fila(7, QStringLiteral("C7"), QStringLiteral("Siete"));
    // The key is the article's number, not its code "C7". Blanks around it are ignored, but "7x"
    // is not read as 7.
    EXPECT_EQ(filas(Clase::Articulos, solo({0, 1}), {"7", " 7 ", "siete", "7x"}),
              (QStringList{"C7|Siete|1", "C7|Siete|1"}));
}

TEST_F(ListadoColumnas, MonedaDos_PrecioGeneralYConImpuestosDosDecimales) {
    Basico::Moneda_Trabajo = QStringLiteral("2");
    // The 99s lie in the columns of currency 1 and would show up if the wrong currency were read.
    // General prices drop needless decimals (12.5, 3) while prices with tax keep two (15.50,
    // 3.63). Negative stock prints as it is, and a Null minimum as an empty cell.
    fila(1, QStringLiteral("A1"), QStringLiteral("Uno"),
         QStringLiteral("PVPMon1, PVPMon2, PVPTickets1, PVPTickets2, PUCMon2, PUCMon2Iva, Existencias, E_Minimas"),
         {99.0, 12.5, 99.0, 15.5, 3.0, 3.63, -2.0, QVariant()});
    EXPECT_EQ(filas(Clase::Articulos, solo({0, 5, 6, 7, 8, 9, 10}), {"1"}),
              QStringList{"A1|12.5|15.50|3|3.63|-2||1"});
    Basico::Moneda_Trabajo = QStringLiteral("1");
    // The same article in the other currency: 99 without tax, 99.00 with it, and an empty cost
    // because PUCMon1 was not filled in.
    EXPECT_EQ(filas(Clase::Articulos, solo({5, 6, 7}), {"1"}), QStringList{"99|99.00||1"});
}

TEST_F(ListadoColumnas, TresPaginas_FiltrosSoloEnLaPrimera) {
    Rejilla g;
    // 111 rows fill 35 + 38 + 38. The filter lines push the first table down by 1980 - 1020 = 960
    // twips, which costs that page three rows of 336.
    llena(g, nombresClientes(111));
    Basico::Etiquetas_Filtro[1] = QStringLiteral("Nombre: ");
    Basico::Valores_Filtro[1] = QStringLiteral("Cliente");
    Basico::Etiquetas_Filtro[2] = QStringLiteral("Provincia: ");
    Basico::Valores_Filtro[2] = QStringLiteral("León");
    Basico::Etiquetas_Filtro[3] = QStringLiteral("Población: ");  // beyond the handed count
    // The count of 2 decides what prints, not which entries of the global arrays are filled; the
    // third caption must not appear.
    const listados::Resultado r = imprime(Clase::Clientes, solo({0}), g, QStringLiteral("Localización de Clientes"), 2);
    ASSERT_TRUE(r.impreso);
    EXPECT_EQ(r.paginas, 3);
    EXPECT_EQ(r.hojas, 3);
    const auto& pags = paginas(m_impresora);
    QStringList titulos;
    QList<int> filasPorPagina;
    for (const impresion::Pagina& p : pags) {
        if (p.operaciones.empty())
            continue;
        titulos << titulo(p);
        int n = 0;
        // The "C" of the code is part of the prefix, so the filter value "Cliente" on page 1 is
        // not counted as a row.
        for (const QString& t : textos(p))
            n += t.startsWith(QStringLiteral("Cliente C"));
        filasPorPagina << n;
    }
    const QString t = QStringLiteral("Ostrevane - Localización de Clientes - 02/03/2026 - Pág. ");
    EXPECT_EQ(titulos, (QStringList{t + "1.A", t + "2.A", t + "3.A"}));
    EXPECT_EQ(filasPorPagina, (QList<int>{35, 38, 38}));

    // Page 1: three empty lines from 300, each caption in bold at 1000 and
    // its value right after it, two empty lines, then the table.
    const impresion::Operacion* nombre = texto(pags[0], QStringLiteral("Nombre: "));
    const impresion::Operacion* valor = texto(pags[0], QStringLiteral("Cliente"));
    const impresion::Operacion* provincia = texto(pags[0], QStringLiteral("Provincia: "));
    const impresion::Operacion* leon = texto(pags[0], QStringLiteral("León"));
    ASSERT_TRUE(nombre && valor && provincia && leon);
    EXPECT_EQ(qRound(nombre->x), 1000);
    EXPECT_EQ(qRound(nombre->y), 1020);
    EXPECT_TRUE(nombre->fuente.negrita);
    EXPECT_EQ(qRound(valor->x), 1000 + 8 * 120);
    EXPECT_EQ(qRound(valor->y), 1020);
    EXPECT_FALSE(valor->fuente.negrita);
    EXPECT_EQ(qRound(provincia->y), 1260);
    EXPECT_EQ(qRound(leon->x), 1000 + 11 * 120);
    EXPECT_EQ(texto(pags[0], QStringLiteral("Población: ")), nullptr);
    // The column title, told from the filter caption by the missing colon and blank. The table
    // starts at 1260 + 240 + 2 × 240 = 1980, and the text sits 48 lower, half of what a row of 336
    // leaves over a line of 240.
    const impresion::Operacion* cabecera = texto(pags[0], QStringLiteral("Nombre"));
    ASSERT_TRUE(cabecera);
    EXPECT_EQ(qRound(cabecera->y), 1980 + 48);
    // Later pages: no filter lines, the table three lines below 300.
    for (size_t k : {size_t(1), size_t(2)}) {
        EXPECT_EQ(texto(pags[k], QStringLiteral("Nombre: ")), nullptr);
        const impresion::Operacion* c = texto(pags[k], QStringLiteral("Nombre"));
        ASSERT_TRUE(c);
        EXPECT_EQ(qRound(c->y), 1020 + 48);
    }
}

// Articles print in landscape, and the printer has to be upright again after each way out: a
// finished print, a grid without rows, and a database that cannot be opened. Otherwise the next
// listing would inherit the orientation.
TEST_F(ListadoColumnas, ArticulosApaisados_LaOrientacionVuelveAunqueNadaSeImprima) {
    impresion::Impresora& imp = impresion::impresora();
    fila(1, QStringLiteral("A1"), QStringLiteral("Uno"));
    Rejilla g;
    llena(g, {"1"});
    ASSERT_TRUE(imprime(Clase::Articulos, todos(), g, QStringLiteral("Localización de Artículos")).impreso);
    const auto& pags = paginas(m_impresora);
    ASSERT_GE(pags.size(), 2u);
    EXPECT_EQ(pags.front().orientacion, impresion::Orientacion::Horizontal);
    // 20500 twips of columns on 16118 less 800: two strips.
    EXPECT_TRUE(titulo(pags[0]).endsWith(QStringLiteral("Pág. 1.A")));
    EXPECT_TRUE(titulo(pags[1]).endsWith(QStringLiteral("Pág. 1.B")));
    EXPECT_EQ(imp.Orientation(), impresion::Orientacion::Vertical);

    // No rows at all; Ventas.mdb gone.
    Rejilla vacia;
    // The fixed rows go first, since a grid cannot keep a fixed row once it has no rows.
    ASSERT_TRUE(vacia.setFixedRows(0));
    ASSERT_TRUE(vacia.setRows(0));
    EXPECT_FALSE(imprime(Clase::Articulos, todos(), vacia).impreso);
    EXPECT_EQ(imp.Orientation(), impresion::Orientacion::Vertical);
    ASSERT_TRUE(QFile::remove(entorno::ruta(QStringLiteral("Ventas.mdb"))));
    const listados::Resultado r = imprime(Clase::Articulos, todos(), g);
    EXPECT_FALSE(r.impreso);
    EXPECT_EQ(imp.Orientation(), impresion::Orientacion::Vertical);
    // Just the first print left a document; the two refused ones opened none.
    EXPECT_EQ(m_impresora.grabacion().documentos().size(), 1u);
}

TEST_F(ListadoColumnas, SoloLaCabeceraOUnaFilaVacia) {
    Basico::Etiquetas_Filtro[1] = QStringLiteral("Nombre: ");
    Basico::Valores_Filtro[1] = QStringLiteral("Nadie");
    // The header row alone: the filter lines, no table, no title.
    Rejilla g;
    llena(g, {});
    // This counts as printed although no page of the table was made: paginas is 0, while the
    // document has one sheet with the filter lines.
    listados::Resultado r = imprime(Clase::Clientes, solo({0, 2}), g, QStringLiteral("Localización de Clientes"), 1);
    EXPECT_TRUE(r.impreso);
    EXPECT_EQ(r.paginas, 0);
    ASSERT_EQ(m_impresora.grabacion().documentos().size(), 1u);
    const auto& sola = m_impresora.grabacion().documentos().back().paginas;
    ASSERT_EQ(sola.size(), 1u);
    EXPECT_EQ(textos(sola.front()), (QStringList{"Nombre:", "Nadie"}));

    // One empty row (an empty search): the header row and the title, no rows.
    llena(g, {""});
    // An empty key makes the grid longer by a row but finds no client. That is enough for the
    // table's header and the page title to be printed.
    r = imprime(Clase::Clientes, solo({0, 2}), g, QStringLiteral("Localización de Clientes"), 1);
    EXPECT_EQ(r.paginas, 1);
    ASSERT_EQ(m_impresora.grabacion().documentos().size(), 2u);
    const auto& vacia = m_impresora.grabacion().documentos().back().paginas;
    EXPECT_EQ(textos(vacia.front()),
              (QStringList{"Nombre:", "Nadie", "Nombre", "Calle",
                           "Ostrevane - Localización de Clientes - 02/03/2026 - Pág. 1.A"}));
}

TEST_F(ListadoColumnas, NadaSeImprimeSinCamposNiConVentasIlegible) {
    inserta(QStringLiteral("Proveedores"), {"Proveedor"}, {"Zoco"});
    Rejilla g;
    llena(g, {"Zoco"});
    struct Caso {
        const char* nombre;
        std::function<void()> prepara;
        listados::SeleccionCampos seleccion;
        QString empieza;
    };
    // The cases run in this order on the same data folder and nothing is restored between them:
    // the table is dropped, then the file is overwritten with text, then it is deleted. A new case
    // has to fit the state the earlier ones leave.
    const Caso casos[] = {
        {"sin campos", [] {}, solo({}), listados::kSinCampos},
        {"solo el correo oculto", [] {}, solo({10}), listados::kSinCampos},
        {"sin la tabla",
         [] {
             db::Base v = ventas();
             ASSERT_TRUE(v.ejecuta(QStringLiteral("DROP TABLE Proveedores")));
         },
         solo({0}), QStringLiteral("No se encuentra la tabla Proveedores en Ventas.mdb; no se imprime el listado.")},
        {"ilegible", [] { entorno::escribe(QStringLiteral("Ventas.mdb"), QByteArray("no es una base\n").repeated(200)); },
         solo({0}), QStringLiteral("No se pudo ")},
        {"ausente", [] { ASSERT_TRUE(QFile::remove(entorno::ruta(QStringLiteral("Ventas.mdb")))); }, solo({0}),
         QStringLiteral("No se pudo abrir Ventas.mdb: ")},
    };
    for (const Caso& c : casos) {
        c.prepara();
        // Whatever the cause, a refused print reports it in mensaje and leaves no trace on the
        // printer: no recorded document and none still open.
        const listados::Resultado r = imprime(Clase::Proveedores, c.seleccion, g);
        EXPECT_FALSE(r.impreso) << c.nombre;
        EXPECT_TRUE(r.mensaje.startsWith(c.empieza)) << c.nombre << ": " << r.mensaje.toStdString();
        EXPECT_TRUE(r.mensaje.contains(QStringLiteral("Ventas.mdb")) || r.mensaje == listados::kSinCampos) << c.nombre;
        EXPECT_TRUE(m_impresora.grabacion().documentos().empty()) << c.nombre;
        EXPECT_FALSE(impresion::impresora().documentoAbierto()) << c.nombre;
    }
}

TEST_F(ListadoColumnas, LosTecnicosSeLeenDeVendedores) {
    // Code 7 exists in both tables with different data, so a listing that read the wrong table
    // would show the other name and telephone.
    inserta(QStringLiteral("Vendedores"), {"Codigo", "Nombre", "Tfno1"}, {"7", "Técnico Siete", "600"});
    inserta(QStringLiteral("Clientes"), {"Codigo", "Nombre", "Tfno1"}, {"7", "Cliente Siete", "900"});
    EXPECT_EQ(filas(Clase::Tecnicos, solo({0, 6}), {"7"}), QStringList{"Técnico Siete|600|1"});
    EXPECT_EQ(filas(Clase::Clientes, solo({0, 6}), {"7"}), QStringList{"Cliente Siete|900|1"});
}

}  // namespace
