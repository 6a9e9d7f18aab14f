#pragma once
// "Series de facturación": the dialog in which the user defines the series
// of documents, the default series and which series print after the
// document number; and the two services the whole system asks about the
// series (static: they need no window).
//
// The dialog edits a copy of the list (series::ListaSeries); the table
// changes only when it is saved (F6 or the accept button), in one
// transaction. Choosing an entry asks whether to delete it; No loads it
// into the edit box, where Enter or the arrow button puts it back.

#include "documents/numeracion/lista_series.h"
#include "documents/numeracion/series.h"
#include "platform/ui/teclas.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

class frmSeries : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmSeries(QWidget* padre = nullptr);

    // Whether documents of `serie` print it after their number.
    static bool Imprime_Serie(const QString& serie) { return series::imprimeSerie(serie); }
    // The default series; "" for the blank series or when none is marked.
    static QString Serie_Defecto() { return series::serieDefecto(); }

    // Loads the list from the table (dropping unsaved changes), centres and
    // shows the dialog with a new, empty series in the edit box.
    void Entrar();
    // Menu "&Series": the single instance, opened.
    static void abre();

    void teclaAceptar() override { Graba_Series(); }
    void teclaCerrar() override { Salir(); }
    bool enterPasaDeCampo(QWidget* campo) const override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construye();
    // False (the window closed) when the table cannot be read.
    bool Carga_Series();
    void Refresca_Lista();
    void Anade_Serie();
    void Borra_Serie(int k);
    void Graba_Series();
    void Salir();
    void seleccionaEntrada(int posicion);

    series::ListaSeries m_lista;
    QLineEdit* m_txtSerie = nullptr;
    QToolButton* m_picture3 = nullptr;
    QCheckBox* m_chDefecto = nullptr;
    QCheckBox* m_chImprimir = nullptr;
    QListWidget* m_lstSeries = nullptr;
    QPushButton* m_cmdOk = nullptr;
    QPushButton* m_command7 = nullptr;
    bool m_porTeclado = false;  // the list's current row is being moved by a key
};
