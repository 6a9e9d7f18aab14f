#pragma once
// The import wizard: page 1 chooses the workbook, page 2 previews its first
// sheet beside the pairing panel, page 3 runs the import. The sheet is read
// once, when page 1 is left; preview and run read it from memory.

#include "importer/campos.h"
#include "importer/hoja_origen.h"
#include "importer/importacion.h"

#include "platform/ui/teclas.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;

class ListaCarpetas;
class ListaFicheros;
class ListaUnidades;
class Rejilla;

namespace vertula {

class frmVertula : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmVertula(QWidget* parent = nullptr);

    // Opens the wizard at page 1 for one import kind; `carpeta` is where
    // page 1's lists start.
    void Entrar(const QString& base, const QString& tabla, const QString& conf, const QString& carpeta);

    int Paso() const { return m_paso; }
    const QString& Fichero_Origen() const { return m_fichero; }
    const Definicion_Campos& definicion() const { return m_definicion; }
    Correspondencias& correspondencias() { return m_correspondencias; }
    const Informe_Importacion& informe() const { return m_informe; }

    // The page-1 folder and the typed name (as the lists set them).
    void fijaCarpeta(const QString& carpeta);
    QLineEdit* txtRuta() const { return m_txtRuta; }
    ListaUnidades* drive1() const { return m_unidades; }
    ListaCarpetas* dir1() const { return m_carpetas; }
    ListaFicheros* file1() const { return m_ficheros; }
    Rejilla* vista() const { return m_grid; }
    Rejilla* parejas() const { return m_grid2; }
    QComboBox* cmbCampos() const { return m_cmbCampos; }
    QComboBox* cmbColumnas() const { return m_cmbColumnas; }
    QPlainTextEdit* txtErrores() const { return m_txtErrores; }
    QProgressBar* pctBar() const { return m_pctBar; }
    QLabel* estado() const { return m_label6; }

    // The forward button (CmdOk), adding and removing a pairing.
    void CmdOk_Click();
    void anadePareja();
    void quitaPareja();

    void teclaAceptar() override { CmdOk_Click(); }

signals:
    void enMarcha(bool enMarcha);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Muestra_Paso(int n);
    bool Comprueba_Paso();
    void Vista_Previa();
    void muestraCorrespondencias();
    void Vuelca();

    QString m_base, m_tabla, m_conf, m_carpeta, m_fichero;
    int m_paso = 1;
    Definicion_Campos m_definicion;
    Correspondencias m_correspondencias;
    Hoja_Origen m_hoja;
    Informe_Importacion m_informe;
    bool m_enMarcha = false;
    bool m_cerrarAlAcabar = false;

    QStackedWidget* m_paginas = nullptr;
    ListaUnidades* m_unidades = nullptr;
    ListaCarpetas* m_carpetas = nullptr;
    ListaFicheros* m_ficheros = nullptr;
    QLineEdit* m_txtRuta = nullptr;
    Rejilla* m_grid = nullptr;
    Rejilla* m_grid2 = nullptr;
    QComboBox* m_cmbCampos = nullptr;
    QComboBox* m_cmbColumnas = nullptr;
    QProgressBar* m_pctBar = nullptr;
    QLabel* m_label6 = nullptr;
    QPlainTextEdit* m_txtErrores = nullptr;
    QPushButton* m_cmdOk = nullptr;
    QPushButton* m_command7 = nullptr;
};

}  // namespace vertula
